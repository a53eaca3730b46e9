#include "engine/MixerEngine.h"

#include "platform/media/NowPlayingInfoCenter.h"
#include "platform/media/RemoteCommandCenter.h"

#include <QImage>

namespace {

// The picture of the now-playing display, loaded once like any named image.
const QImage &nowPlayingImage()
{
    static const QImage image(QStringLiteral(":/images/now.playing.image.svg"));
    return image;
}

} // namespace

QString MixerEngine::nowPlayingTitle() const
{
    if (m_selectedMix)
        return m_selectedMix->name().value_or(QStringLiteral("☽"));
    if (m_selectedSounds.size() > 2)
        return tr("Current Mix");
    QStringList names;
    for (const SelectedSound &selected : m_selectedSounds)
        names.append(selected.sound->safeName());
    return names.join(QStringLiteral(" & "));
}

QString MixerEngine::nowPlayingArtist() const
{
    if (m_selectedMix)
        return tr("Saved Mix");
    const auto count = m_selectedSounds.size();
    return (count == 1 ? tr("%1 item") : tr("%1 items")).arg(count);
}

void MixerEngine::updateNowPlayingInfo()
{
    NowPlayingInfo info{nowPlayingTitle(), nowPlayingArtist(), std::nullopt};
    if (!nowPlayingImage().isNull())
        info.artwork = nowPlayingImage();
    NowPlayingInfoCenter::defaultCenter().setNowPlayingInfo(info);
}

void MixerEngine::handleTogglePlayPauseCommand()
{
    setIsPlaying(!m_isPlaying);
}

void MixerEngine::handlePlayCommand()
{
    if (!m_isPlaying)
        setIsPlaying(true);
}

void MixerEngine::handlePauseCommand()
{
    // A mix that waits for an interruption to end is shown paused already,
    // yet a pause keeps it from playing then.
    if (m_isPlaying || m_resumesAfterInterruption)
        setIsPlaying(false);
}

void MixerEngine::setUpNowPlaying()
{
    // Registered for the whole run: a command that outlives the engine finds
    // it gone and does nothing.
    RemoteCommandCenter &commands = RemoteCommandCenter::sharedCommandCenter();
    const auto target = [engine = QPointer<MixerEngine>(this)](void (MixerEngine::*handler)()) {
        return [engine, handler] {
            if (engine)
                (engine->*handler)();
        };
    };
    commands.togglePlayPauseCommand().addTarget(target(&MixerEngine::handleTogglePlayPauseCommand));
    commands.playCommand().addTarget(target(&MixerEngine::handlePlayCommand));
    commands.pauseCommand().addTarget(target(&MixerEngine::handlePauseCommand));
    connect(this, &MixerEngine::selectionUpdated, this, &MixerEngine::updateNowPlayingInfo);
    // The desktop shows the player as stopped while nothing is selected.
    connect(this, &MixerEngine::isPlayingChanged, this, &MixerEngine::updateNowPlayingPlaybackState);
    connect(this, &MixerEngine::selectionUpdated, this, &MixerEngine::updateNowPlayingPlaybackState);
    updateNowPlayingPlaybackState();
}

void MixerEngine::updateNowPlayingPlaybackState()
{
    NowPlayingInfoCenter::defaultCenter().setPlaybackState(m_selectedSounds.empty() ? NowPlayingPlaybackState::stopped
                                                               : m_isPlaying        ? NowPlayingPlaybackState::playing
                                                                                    : NowPlayingPlaybackState::paused);
}
