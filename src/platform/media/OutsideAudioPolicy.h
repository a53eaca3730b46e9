#pragma once

#include <QDBusConnection>
#include <QObject>

class AudioSession;
class MprisPlayer;
class OtherMediaPlayers;

// What the audio session's category means for the media players on the
// session bus. Under a category that does not mix with other apps' audio,
// each start of the app's audio asks the other players that are playing to
// pause, and the app's own player is on the bus. Under one that mixes, no
// other player is touched, and the app's player is taken off the bus (its
// audio is then not controlled from outside) until the category stops mixing.
class OutsideAudioPolicy : public QObject
{
    Q_OBJECT

public:
    // The player is published on the connection under the service name
    // while the category does not mix; one that cannot be published stays
    // off the bus.
    OutsideAudioPolicy(AudioSession &session, MprisPlayer &player, const QDBusConnection &connection,
                       const QString &serviceName, OtherMediaPlayers &otherPlayers, QObject *parent = nullptr);

private:
    void followCategory();

    AudioSession &m_session;
    MprisPlayer &m_player;
    QDBusConnection m_connection;
    QString m_serviceName;
};
