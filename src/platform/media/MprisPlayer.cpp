/*
 * Mirrors the now-playing information into MPRIS values and passes desktop commands on to the
 * app's command center. Changes in the info center run the two refresh methods, which compare with
 * the cached value, store the new one and announce it through sendPropertyChanged. The cache is
 * kept up to date off the bus too, so publish needs no refresh of its own. m_connection holds a
 * value exactly while the player is published.
 */
#include "platform/media/MprisPlayer.h"

#include "platform/LogCategories.h"
#include "platform/media/MprisPlayerAdaptor.h"
#include "platform/media/MprisRootAdaptor.h"
#include "platform/media/NowPlayingInfoCenter.h"
#include "platform/media/RemoteCommandCenter.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileInfo>
#include <QUrl>

namespace {

// The app always shows one item, the current mix, so the id never changes.
const QString currentMixTrackId = QStringLiteral("/org/lunavendrel/NowPlaying/CurrentMix");
// The object path that MPRIS reserves for "no current track".
const QString noTrackId = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

QString statusText(NowPlayingPlaybackState state)
{
    switch (state) {
    case NowPlayingPlaybackState::playing:
        return QStringLiteral("Playing");
    case NowPlayingPlaybackState::paused:
        return QStringLiteral("Paused");
    case NowPlayingPlaybackState::stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

} // namespace

MprisPlayer::MprisPlayer(NowPlayingInfoCenter &info, RemoteCommandCenter &commands, ArtworkFiles artworkFiles,
                         QObject *parent)
    : QObject(parent)
    , m_info(info)
    , m_commands(commands)
    , m_artworkFiles(std::move(artworkFiles))
{
    // The adaptors are children of this object, which owns them; ExportAdaptors in publish exposes
    // the adaptors it finds there.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    // Fills the cache before anything can be published; with no connection yet, these calls send
    // no signal.
    refreshMetadata();
    refreshPlaybackStatus();
    connect(&m_info, &NowPlayingInfoCenter::nowPlayingInfoChanged, this, &MprisPlayer::refreshMetadata);
    connect(&m_info, &NowPlayingInfoCenter::playbackStateChanged, this, &MprisPlayer::refreshPlaybackStatus);
}

MprisPlayer::~MprisPlayer()
{
    withdraw();
}

void MprisPlayer::withdraw()
{
    // Makes a second call harmless, such as the destructor's after an explicit withdraw.
    if (!m_connection)
        return;
    m_connection->unregisterService(m_serviceName);
    m_connection->unregisterObject(objectPath);
    m_connection.reset();
    m_serviceName.clear();
}

bool MprisPlayer::publish(const QDBusConnection &connection, const QString &serviceName)
{
    // A player already on the bus must be withdrawn before it can be published again.
    if (m_connection || !connection.isConnected())
        return false;
    QDBusConnection bus = connection;
    // The object goes up before the name, so a client that reacts to the new name finds the player
    // already there.
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportAdaptors))
        return false;
    QString name = serviceName;
    if (!bus.registerService(name)) {
        // With process id 4711, the default name becomes
        // "org.mpris.MediaPlayer2.lunavendrel.instance4711".
        name = serviceName + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid());
        if (!bus.registerService(name)) {
            qCWarning(lcMedia) << "The media player has no name on the session bus:" << bus.lastError().message();
            // Undoes the first registration, so that a failed call leaves nothing on the bus and
            // publish can be tried again.
            bus.unregisterObject(objectPath);
            return false;
        }
    }
    m_connection = bus;
    m_serviceName = name;
    return true;
}

void MprisPlayer::playPause()
{
    m_commands.togglePlayPauseCommand().perform();
}

void MprisPlayer::play()
{
    m_commands.playCommand().perform();
}

void MprisPlayer::pause()
{
    m_commands.pauseCommand().perform();
}

void MprisPlayer::raise()
{
    if (m_raise)
        m_raise();
}

void MprisPlayer::refreshMetadata()
{
    QVariantMap metadata;
    if (const auto &info = m_info.nowPlayingInfo()) {
        metadata.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(currentMixTrackId)));
        metadata.insert(QStringLiteral("xesam:title"), info->title);
        // MPRIS defines the artist as a list of texts, even for a single one.
        metadata.insert(QStringLiteral("xesam:artist"), QStringList{info->artist});
        if (info->artwork) {
            const QString file = artworkFile(*info->artwork);
            // If the picture cannot be written, the title and artist still go out, without an
            // address for the art.
            if (!file.isEmpty())
                metadata.insert(QStringLiteral("mpris:artUrl"), QUrl::fromLocalFile(file).toString());
        }
    } else {
        metadata.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(noTrackId)));
    }
    // An update that changes no shown value sends no signal.
    if (metadata == m_metadata)
        return;
    // Stored before it is sent, so a client that answers the signal by reading the property gets
    // the new value.
    m_metadata = metadata;
    sendPropertyChanged(QStringLiteral("Metadata"), m_metadata);
}

QString MprisPlayer::artworkFile(const QImage &image)
{
    // The same picture comes with every update: hash and write it only once,
    // and again if the cache was cleared meanwhile.
    if (image.cacheKey() != m_artworkKey || !QFileInfo::exists(m_artworkFile)) {
        // After a failed write the path is empty, so the existence test fails and the next refresh
        // tries again.
        m_artworkFile = m_artworkFiles.fileFor(image);
        m_artworkKey = image.cacheKey();
    }
    return m_artworkFile;
}

void MprisPlayer::refreshPlaybackStatus()
{
    const QString status = statusText(m_info.playbackState());
    if (status == m_playbackStatus)
        return;
    m_playbackStatus = status;
    sendPropertyChanged(QStringLiteral("PlaybackStatus"), m_playbackStatus);
}

void MprisPlayer::sendPropertyChanged(const QString &name, const QVariant &value)
{
    // Adaptors do not announce property changes themselves.
    if (!m_connection)
        return;
    auto message = QDBusMessage::createSignal(objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                              QStringLiteral("PropertiesChanged"));
    // The arguments are the interface, the changed values and the names of invalidated properties;
    // that last list is empty because the new value itself is sent.
    message << playerInterface << QVariantMap{{name, value}} << QStringList();
    m_connection->send(message);
}
