#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <optional>

// What the desktop's now-playing display shows for the app.
struct NowPlayingInfo
{
    QString title;
    QString artist;
    // Handed out at its own size whatever size a display asks for; absent when
    // the app has no picture to show.
    std::optional<QImage> artwork;

    bool operator==(const NowPlayingInfo &other) const = default;
};

enum class NowPlayingPlaybackState { stopped, playing, paused };

// The desktop's now-playing centre: it holds the information the app handed
// over last, always as a whole, and the app's playback state. The MPRIS player
// publishes both. Used on the main thread.
class NowPlayingInfoCenter : public QObject
{
    Q_OBJECT

public:
    explicit NowPlayingInfoCenter(QObject *parent = nullptr);

    // The centre the app talks to.
    static NowPlayingInfoCenter &defaultCenter();

    // None until the app writes the first information.
    const std::optional<NowPlayingInfo> &nowPlayingInfo() const { return m_info; }
    // Replaces the current information as a whole.
    void setNowPlayingInfo(const NowPlayingInfo &info);

    NowPlayingPlaybackState playbackState() const { return m_playbackState; }
    void setPlaybackState(NowPlayingPlaybackState state);

signals:
    void nowPlayingInfoChanged();
    void playbackStateChanged();

private:
    std::optional<NowPlayingInfo> m_info;
    NowPlayingPlaybackState m_playbackState = NowPlayingPlaybackState::stopped;
};
