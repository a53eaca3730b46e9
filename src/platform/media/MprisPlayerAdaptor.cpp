#include "platform/media/MprisPlayerAdaptor.h"

#include "platform/media/MprisPlayer.h"

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisPlayer *player)
    : QDBusAbstractAdaptor(player)
    , m_player(player)
{
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    return m_player->playbackStatus();
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    return m_player->metadata();
}

void MprisPlayerAdaptor::PlayPause()
{
    m_player->playPause();
}
