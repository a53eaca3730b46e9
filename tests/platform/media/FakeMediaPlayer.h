#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

// Another app's media player over MPRIS, on a bus connection of its own (or
// on a given one): it reports its PlaybackStatus and records who asked it to
// pause, as unique bus names.
class FakeMediaPlayer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus MEMBER status)

public:
    FakeMediaPlayer(const QString &serviceName, const QString &status);
    FakeMediaPlayer(const QDBusConnection &connection, const QString &serviceName, const QString &status);
    ~FakeMediaPlayer() override;

    bool isPublished() const { return m_isPublished; }

    QString status;
    QStringList pausedBy;

public slots:
    void Pause();

private:
    QDBusConnection m_connection;
    QString m_serviceName;
    bool m_ownsConnection;
    bool m_isPublished = false;
};
