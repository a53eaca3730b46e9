/*
 * Forwards Raise and the CanRaise property to the player, which owns this adaptor as its parent.
 */
#include "platform/media/MprisRootAdaptor.h"

#include "platform/media/MprisPlayer.h"

MprisRootAdaptor::MprisRootAdaptor(MprisPlayer *player)
    : QDBusAbstractAdaptor(player)
    , m_player(*player)
{
}

bool MprisRootAdaptor::canRaise() const
{
    return m_player.canRaise();
}

void MprisRootAdaptor::Raise()
{
    m_player.raise();
}
