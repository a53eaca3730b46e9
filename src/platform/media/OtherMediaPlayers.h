#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

// The other media players on the session bus, spoken to over MPRIS. Every
// call is asynchronous: a player that never answers holds up nothing.
class OtherMediaPlayers : public QObject
{
    Q_OBJECT

public:
    static inline const QString mprisNamePrefix = QStringLiteral("org.mpris.MediaPlayer2.");

    // The players are the bus names that begin with `namePrefix`, owned by
    // another connection than this one (which holds the app's own entry).
    explicit OtherMediaPlayers(const QDBusConnection &connection, const QString &namePrefix = mprisNamePrefix,
                               QObject *parent = nullptr);

    // Asks every player whose PlaybackStatus is "Playing" to pause.
    void pauseThosePlaying();

    // Whether calls are on their way; finishedAsking follows the last answer.
    bool isAsking() const { return m_pendingCalls > 0; }

signals:
    void finishedAsking();

private:
    void pauseIfOtherAndPlaying(const QString &name);
    void whenAnswered(const QDBusMessage &call, std::function<void(const QDBusMessage &reply)> answered);

    QDBusConnection m_connection;
    QString m_namePrefix;
    int m_pendingCalls = 0;
};
