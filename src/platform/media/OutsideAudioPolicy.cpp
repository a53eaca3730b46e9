/*
 * Ties the audio session to the media players: interruptingOtherAudio goes straight to the other
 * players, while category changes decide whether the app's own player is published.
 */
#include "platform/media/OutsideAudioPolicy.h"

#include "platform/audio/AudioSession.h"
#include "platform/media/MprisPlayer.h"
#include "platform/media/OtherMediaPlayers.h"

OutsideAudioPolicy::OutsideAudioPolicy(AudioSession &session, MprisPlayer &player, const QDBusConnection &connection,
                                       const QString &serviceName, OtherMediaPlayers &otherPlayers, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_player(player)
    , m_connection(connection)
    , m_serviceName(serviceName)
{
    connect(&session, &AudioSession::interruptingOtherAudio, &otherPlayers, &OtherMediaPlayers::pauseThosePlaying);
    connect(&session, &AudioSession::categoryChanged, this, &OutsideAudioPolicy::followCategory);
    // The category may already be set, and no change signal would then come to publish the player.
    followCategory();
}

void OutsideAudioPolicy::followCategory()
{
    // A change between two categories that do not mix leaves a published player as it is.
    if (m_session.mixesWithOthers())
        m_player.withdraw();
    else if (!m_player.isPublished())
        m_player.publish(m_connection, m_serviceName);
}
