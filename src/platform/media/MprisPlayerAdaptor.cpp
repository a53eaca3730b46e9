/*
 * Answers the Player interface on D-Bus by forwarding calls and the two changing properties to the
 * MprisPlayer, which is also the parent object and so outlives this adaptor.
 */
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

void MprisPlayerAdaptor::Play()
{
    m_player->play();
}

void MprisPlayerAdaptor::Pause()
{
    m_player->pause();
}

void MprisPlayerAdaptor::Stop()
{
    m_player->pause();
}
