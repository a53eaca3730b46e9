#include "engine/MixerEngine.h"

#include "engine/AppExit.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioPCMBuffer.h"
#include "platform/console/Console.h"
#include "platform/device/Haptics.h"

#include <QFileInfo>

#include <limits>

MixerEngine::MixerEngine(QObject *parent)
    : MixerEngine(Dependencies(), parent)
{
}

MixerEngine::MixerEngine(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_timer(new QTimer(this))
    , m_timeZone(m_dependencies.timeZone ? m_dependencies.timeZone() : QTimeZone::systemTimeZone())
    , m_engine(m_dependencies.makeAudioOutput ? m_dependencies.makeAudioOutput() : nullptr)
    , m_mixer(m_engine.mainMixerNode())
    , m_selection(new SelectedSoundsModel(this))
{
    if (!m_dependencies.now)
        m_dependencies.now = [] { return QDateTime::currentDateTime(); };
    if (!m_dependencies.closeApp)
        m_dependencies.closeApp = [] { AppExit::closeApp(); };
    m_mixer->setOutputVolume(1.0f);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(m_dependencies.tickInterval);
    connect(m_timer, &QTimer::timeout, this, &MixerEngine::updateCountdown);
    connect(this, &MixerEngine::selectionUpdated, this, &MixerEngine::nowPlayingChanged);
    connect(this, &MixerEngine::selectedMixChanged, this, &MixerEngine::nowPlayingChanged);
    setUpNowPlaying();
    subscribeToAudioInterruptions();
}

MixerEngine::~MixerEngine()
{
    // Nodes go before the engine they are attached to.
    m_selectedSounds.clear();
}

void MixerEngine::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void MixerEngine::setFilters(const QStringList &filters)
{
    if (m_filters == filters)
        return;
    m_filters = filters;
    emit filtersChanged();
}

void MixerEngine::setSelectedFilter(const QString &filter)
{
    if (m_selectedFilter == filter)
        return;
    m_selectedFilter = filter;
    emit selectedFilterChanged();
}

QList<QObject *> MixerEngine::selectedSoundObjects() const
{
    QList<QObject *> sounds;
    sounds.reserve(qsizetype(m_selectedSounds.size()));
    for (const SelectedSound &selected : m_selectedSounds)
        sounds.append(selected.sound);
    return sounds;
}

std::vector<MixerEngine::SelectedSound>::iterator MixerEngine::findSelected(const Sound *sound)
{
    return std::find_if(m_selectedSounds.begin(), m_selectedSounds.end(),
                        [sound](const SelectedSound &selected) { return selected.sound == sound; });
}

std::vector<MixerEngine::SelectedSound>::const_iterator MixerEngine::findSelected(const Sound *sound) const
{
    return std::find_if(m_selectedSounds.begin(), m_selectedSounds.end(),
                        [sound](const SelectedSound &selected) { return selected.sound == sound; });
}

bool MixerEngine::isSelected(const Sound *sound) const
{
    return sound && findSelected(sound) != m_selectedSounds.end();
}

AudioPlayerNode *MixerEngine::node(const Sound *sound) const
{
    const auto found = findSelected(sound);
    return found == m_selectedSounds.end() ? nullptr : found->node.get();
}

float MixerEngine::nodeVolume(const Sound *sound) const
{
    const AudioPlayerNode *player = node(sound);
    return player ? player->volume() : 0.0f;
}

void MixerEngine::setNodeVolume(const Sound *sound, float volume)
{
    if (AudioPlayerNode *player = node(sound)) {
        player->setVolume(volume);
        emit nodeVolumeChanged(sound);
    }
}

void MixerEngine::setSelectedMix(Mix *mix)
{
    if (m_selectedMix == mix)
        return;
    disconnect(m_selectedMixName);
    m_selectedMix = mix;
    // The title shows the mix's name.
    if (mix)
        m_selectedMixName = connect(mix, &Mix::nameChanged, this, &MixerEngine::nowPlayingChanged);
    emit selectedMixChanged();
}

void MixerEngine::setIsPlaying(bool isPlaying)
{
    // A mix that cannot be heard is not shown playing.
    m_resumesAfterInterruption = isPlaying && m_isInterrupted;
    applyIsPlaying(isPlaying && !m_isInterrupted);
}

void MixerEngine::applyIsPlaying(bool isPlaying)
{
    const bool changed = m_isPlaying != isPlaying;
    m_isPlaying = isPlaying;
    if (changed)
        emit isPlayingChanged();
    updatePlaybackState();
}

void MixerEngine::restartPlayback()
{
    if (!m_isPlaying)
        return;
    setIsPlaying(false);
    setIsPlaying(true);
}

QVariantMap MixerEngine::soundTypeCountMap() const
{
    QVariantMap counts;
    for (SoundType type : {SoundType::sound, SoundType::music, SoundType::brainwave})
        counts.insert(rawValue(type), soundTypeCount(type));
    return counts;
}

void MixerEngine::addCount(SoundType type, int delta)
{
    m_soundTypeCount[size_t(type)] += delta;
    emit soundTypeCountChanged();
}

void MixerEngine::setIsShowingMaximumSoundsSelectedAlert(bool isShowing)
{
    if (m_isShowingMaximumSoundsSelectedAlert == isShowing)
        return;
    m_isShowingMaximumSoundsSelectedAlert = isShowing;
    emit isShowingMaximumSoundsSelectedAlertChanged();
}

void MixerEngine::toggleSound(Sound *sound, float volume)
{
    if (!sound)
        return;
    if (isSelected(sound)) {
        removeSound(sound);
        return;
    }

    const SoundType type = sound->soundType();
    if (const auto limit = checkSoundLimit(sound)) {
        if (*limit == SoundType::sound) {
            Haptics::play(Haptics::Feedback::NotificationError);
            setIsShowingMaximumSoundsSelectedAlert(true);
            return;
        }
        // The sound it replaces stays removed even when the new one fails.
        removeSelectedSound(type);
    }

    const QString path = sound->localAudioFileURL().toLocalFile();
    QString error;
    const auto file = AudioFile::open(path, &error);
    if (!file) {
        // No file is a sound not downloaded yet: nothing to tell.
        if (QFileInfo(path).isFile())
            Console::printError(error);
        return;
    }
    const qint64 capacity = file->length();
    if (capacity < 0 || capacity > qint64(std::numeric_limits<quint32>::max()))
        return;
    const auto buffer = AudioPCMBuffer::create(file->processingFormat(), quint32(capacity));
    if (!buffer)
        return;
    // A damaged file is not played: what it decodes to may be noise at full scale.
    if (!file->read(*buffer, &error)) {
        Console::printError(error);
        return;
    }

    auto player = std::make_unique<AudioPlayerNode>();
    m_engine.attach(player.get());
    m_engine.connect(player.get(), m_mixer, file->processingFormat());
    if (!m_engine.start()) {
        m_engine.detach(player.get());
        return;
    }

    player->scheduleBuffer(buffer, AudioPlayerNode::BufferOptions::Loops);
    player->setVolume(volume);
    AudioPlayerNode *playing = player.get();
    m_selectedSounds.push_back({sound, type, std::move(player)});
    // A record that goes away takes its sound out of the mix with it.
    // The record is only a QObject by now: find it by the address kept here, never cast.
    connect(sound, &QObject::destroyed, this, [this, sound] {
        const auto found = findSelected(sound);
        if (found == m_selectedSounds.end())
            return;
        const SoundType removedType = found->type;
        m_selectedSounds.erase(found);
        emit selectedSoundsChanged();
        addCount(removedType, -1);
        emit selectionUpdated();
    });
    emit selectedSoundsChanged();
    playing->play();

    setIsPlaying(true);
    addCount(type, 1);
    emit selectionUpdated();
}

std::optional<SoundType> MixerEngine::checkSoundLimit(const Sound *sound) const
{
    const SoundType type = sound->soundType();
    const int next = soundTypeCount(type) + 1;
    switch (type) {
    case SoundType::sound:
        return next > maximumSounds ? std::optional(type) : std::nullopt;
    case SoundType::music:
        return next > maximumMusic ? std::optional(type) : std::nullopt;
    case SoundType::brainwave:
        return next > maximumBrainwaves ? std::optional(type) : std::nullopt;
    }
    return std::nullopt;
}

void MixerEngine::removeSelectedSound(SoundType type)
{
    if (type == SoundType::sound)
        return;
    const auto found = std::find_if(m_selectedSounds.begin(), m_selectedSounds.end(),
                                    [type](const SelectedSound &selected) { return selected.type == type; });
    if (found != m_selectedSounds.end())
        removeSound(found->sound);
}

void MixerEngine::removeSound(Sound *sound)
{
    const auto found = findSelected(sound);
    if (!sound || found == m_selectedSounds.end())
        return;
    std::unique_ptr<AudioPlayerNode> player = std::move(found->node);
    const SoundType type = found->type;
    player->reset();
    player->stop();
    m_engine.detach(player.get());
    disconnect(sound, &QObject::destroyed, this, nullptr);
    m_selectedSounds.erase(found);
    emit selectedSoundsChanged();
    addCount(type, -1);
    emit selectionUpdated();
}

void MixerEngine::updatePlaybackState()
{
    if (m_isPlaying)
        m_engine.start();
    else
        m_engine.pause();
}
