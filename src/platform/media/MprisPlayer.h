#pragma once

#include "platform/media/ArtworkFiles.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class NowPlayingInfoCenter;
class RemoteCommandCenter;

// The app as an MPRIS 2 media player on the session bus: the desktop's
// lock screen, panels and media keys read the now-playing information from it
// and send it play/pause. Lives on the main thread.
class MprisPlayer : public QObject
{
    Q_OBJECT

public:
    static inline const QString defaultServiceName = QStringLiteral("org.mpris.MediaPlayer2.lunavendrel");
    static inline const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
    static inline const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

    MprisPlayer(NowPlayingInfoCenter &info, RemoteCommandCenter &commands, ArtworkFiles artworkFiles,
                QObject *parent = nullptr);
    ~MprisPlayer() override;

    // Puts the player on the bus under the service name. When another run of
    // the app holds that name, it takes the name with ".instance<pid>" added.
    // False when the bus is not there or no name can be had; the player then
    // stays off the bus.
    bool publish(const QDBusConnection &connection, const QString &serviceName = defaultServiceName);
    // Takes the player off the bus, until it is published again.
    void withdraw();
    bool isPublished() const { return m_connection.has_value(); }

    // The name taken on the bus; empty while unpublished.
    QString serviceName() const { return m_serviceName; }

    // Values of the Player interface.
    QVariantMap metadata() const { return m_metadata; }
    QString playbackStatus() const { return m_playbackStatus; }
    void playPause();
    void play();
    // Pause and Stop: the app has no stopped mix to offer.
    void pause();

    // What the desktop's Raise does: brings the app's window forward. Without
    // it the player says it cannot be raised.
    void setRaise(std::function<void()> raise) { m_raise = std::move(raise); }
    bool canRaise() const { return bool(m_raise); }
    void raise();

private:
    void refreshMetadata();
    void refreshPlaybackStatus();
    QString artworkFile(const QImage &image);
    void sendPropertyChanged(const QString &name, const QVariant &value);

    NowPlayingInfoCenter &m_info;
    RemoteCommandCenter &m_commands;
    ArtworkFiles m_artworkFiles;
    std::optional<QDBusConnection> m_connection;
    QString m_serviceName;
    qint64 m_artworkKey = 0;
    QString m_artworkFile;
    QVariantMap m_metadata;
    QString m_playbackStatus;
    std::function<void()> m_raise;
};
