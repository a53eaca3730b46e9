/*
 * Keeps the mix as a list of sounds with their player nodes, and brings new sounds in through a
 * queue of decodes. toggleSound checks the limit and starts a decode, soundDecoded puts the buffer
 * into its queue entry, and joinDecodedSounds passes finished entries from the head to joinMix,
 * which attaches and plays a node. removeSound undoes either stage. setIsPlaying counts its
 * assignments, which lets a late join notice a pause made after the tap.
 */
#include "engine/MixerEngine.h"

#include "engine/AppExit.h"
#include "platform/audio/AudioPCMBuffer.h"
#include "platform/device/Haptics.h"

#include <QFileInfo>

MixerEngine::MixerEngine(QObject *parent)
    : MixerEngine(Dependencies(), parent)
{
}

// The initialisers rely on the members' declaration order: m_dependencies comes first because the
// time zone and the output are made from it, and m_engine comes before the m_mixer it hands out.
MixerEngine::MixerEngine(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_timer(new QTimer(this))
    , m_timeZone(m_dependencies.timeZone ? m_dependencies.timeZone() : QTimeZone::systemTimeZone())
    , m_engine(m_dependencies.makeAudioOutput ? m_dependencies.makeAudioOutput() : nullptr)
    , m_mixer(m_engine.mainMixerNode())
    , m_selection(new SelectedSoundsModel(this))
    , m_loader(
          std::make_unique<SoundLoader>([this](SoundLoader::Ticket ticket, std::shared_ptr<AudioPCMBuffer> buffer) {
              soundDecoded(ticket, std::move(buffer));
          }))
{
    // A caller may pass empty functions; filling them here lets later code call them without a
    // check.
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
    // Decodes in flight end unheard, and nodes go before the engine they are
    // attached to.
    m_loader.reset();
    // Left to the destructor's reverse declaration order, m_engine would go first, since
    // m_selectedSounds is declared before it.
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
    // A queue entry whose record was destroyed holds a null pointer, so a null argument would
    // match it below.
    if (!sound)
        return false;
    return findSelected(sound) != m_selectedSounds.end()
        || std::any_of(m_loadingSounds.begin(), m_loadingSounds.end(),
                       [sound](const LoadingSound &loading) { return loading.sound == sound; });
}

QList<Sound *> MixerEngine::loadingSounds() const
{
    QList<Sound *> sounds;
    for (const LoadingSound &loading : m_loadingSounds) {
        // A record destroyed during its decode leaves an empty pointer here until its entry
        // reaches the head of the queue.
        if (loading.sound)
            sounds.append(loading.sound);
    }
    return sounds;
}

std::vector<MixerEngine::LoadingSound>::iterator MixerEngine::findLoading(const Sound *sound)
{
    return std::find_if(m_loadingSounds.begin(), m_loadingSounds.end(),
                        [sound](const LoadingSound &loading) { return loading.sound == sound; });
}

int MixerEngine::loadingCount(SoundType type) const
{
    // Entries whose record has gone will never join, so they take up no place under the limit.
    return int(std::count_if(m_loadingSounds.begin(), m_loadingSounds.end(),
                             [type](const LoadingSound &loading) { return loading.sound && loading.type == type; }));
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
    // Only a sound already in the mix has a node; for one still loading nothing is set and no
    // signal goes out.
    if (AudioPlayerNode *player = node(sound)) {
        player->setVolume(volume);
        emit nodeVolumeChanged(sound);
    }
}

void MixerEngine::setSelectedMix(Mix *mix)
{
    if (m_selectedMix == mix)
        return;
    // Otherwise renaming the mix selected before would still emit nowPlayingChanged.
    disconnect(m_selectedMixName);
    m_selectedMix = mix;
    // The title shows the mix's name.
    if (mix)
        m_selectedMixName = connect(mix, &Mix::nameChanged, this, &MixerEngine::nowPlayingChanged);
    emit selectedMixChanged();
}

void MixerEngine::setIsPlaying(bool isPlaying)
{
    // Equal values count too: joinMix compares this number with the one saved at the tap to learn
    // whether a later choice was made.
    ++m_playbackAssignments;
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
    // Both steps are full assignments, so the engine pauses before it starts again and the counter
    // rises by two.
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
    // The enum value is the index, so the values of SoundType have to stay within 0 to 2.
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
    // A second tap during the decode also ends here, because isSelected includes loading sounds;
    // removeSound then cancels the load.
    if (isSelected(sound)) {
        removeSound(sound);
        return;
    }

    const SoundType type = sound->soundType();
    // At the limit only a plain sound is refused, with the alert; music and brainwaves, one of
    // each at most, take the place of the one already there.
    if (const auto limit = checkSoundLimit(sound)) {
        if (*limit == SoundType::sound) {
            Haptics::play(Haptics::Feedback::NotificationError);
            setIsShowingMaximumSoundsSelectedAlert(true);
            return;
        }
        // The sound it replaces stays removed even when the new one fails.
        removeSelectedSound(type);
    }

    // A file that is not there fails at once; any other failure shows once
    // the decode has run.
    const QString path = sound->localAudioFileURL().toLocalFile();
    if (!QFileInfo(path).isFile())
        return;
    // Type, volume and assignment count are fixed at the tap, and joinMix works from these copies
    // when the decode ends.
    m_loadingSounds.push_back({sound, type, volume, m_playbackAssignments, m_loader->load(path), false, nullptr});
    emit loadingSoundsChanged();
}

void MixerEngine::soundDecoded(SoundLoader::Ticket ticket, std::shared_ptr<AudioPCMBuffer> buffer)
{
    const auto found = std::find_if(m_loadingSounds.begin(), m_loadingSounds.end(),
                                    [ticket](const LoadingSound &loading) { return loading.ticket == ticket; });
    // A sound removed meanwhile has no entry any more, so its late buffer is dropped.
    if (found == m_loadingSounds.end())
        return;
    // Set for a failed decode too, where the buffer is null; otherwise that entry would hold up
    // everything behind it.
    found->isDecoded = true;
    found->buffer = std::move(buffer);
    joinDecodedSounds();
}

void MixerEngine::joinDecodedSounds()
{
    bool isChanged = false;
    // Tap order is kept by stopping at the first unfinished entry. With A, B and C queued and B
    // decoded first, nothing joins; once A is done, A and B join in one go and C waits.
    while (!m_loadingSounds.empty() && m_loadingSounds.front().isDecoded) {
        // Taken off the queue before it joins, because joinMix emits signals and their handlers
        // must not find the sound still listed as loading.
        LoadingSound loading = std::move(m_loadingSounds.front());
        m_loadingSounds.erase(m_loadingSounds.begin());
        isChanged = true;
        // A record that went away on the way joins nothing.
        if (loading.sound && loading.buffer)
            joinMix(loading);
    }
    if (isChanged)
        emit loadingSoundsChanged();
}

void MixerEngine::joinMix(LoadingSound &loading)
{
    Sound *sound = loading.sound;
    const SoundType type = loading.type;
    // Adding resumes a paused mix, unless it was paused after the tap: the
    // later choice holds, and the sound joins the paused mix.
    const bool staysPaused = !m_isPlaying && loading.playbackAssignment != m_playbackAssignments;
    auto player = std::make_unique<AudioPlayerNode>();
    m_engine.attach(player.get());
    m_engine.connect(player.get(), m_mixer, loading.buffer->format());
    // Starting comes before the sound is listed, so a failed start only has to detach the node;
    // the list and the counts are still untouched.
    if (!staysPaused && !m_engine.start()) {
        m_engine.detach(player.get());
        return;
    }

    // Gives the buffer away, so its format has to be read earlier, in the connect call.
    player->scheduleBuffer(std::move(loading.buffer), AudioPlayerNode::BufferOptions::Loops);
    player->setVolume(loading.volume);
    // Ownership moves into the list on the next line; this plain pointer stays valid for the play
    // call, as the node itself does not move.
    AudioPlayerNode *playing = player.get();
    m_selectedSounds.push_back({sound, type, std::move(player)});
    // A record that goes away takes its sound out of the mix with it.
    // The record is only a QObject by now: find it by the address kept here, never cast.
    connect(sound, &QObject::destroyed, this, [this, sound] {
        const auto found = findSelected(sound);
        if (found == m_selectedSounds.end())
            return;
        // The type stored at the tap is used, since the record can no longer be asked, and it is
        // copied before the erase invalidates the iterator.
        const SoundType removedType = found->type;
        m_selectedSounds.erase(found);
        emit selectedSoundsChanged();
        addCount(removedType, -1);
        emit selectionUpdated();
    });
    emit selectedSoundsChanged();
    playing->play();

    if (!staysPaused)
        setIsPlaying(true);
    // The count follows the list, and selectionUpdated comes last, when both agree.
    addCount(type, 1);
    emit selectionUpdated();
}

std::optional<SoundType> MixerEngine::checkSoundLimit(const Sound *sound) const
{
    const SoundType type = sound->soundType();
    // Adds up the sounds in the mix, those still loading and the one asked about. With 8 playing
    // and 2 loading, next is 11, above the 10 allowed, so the type is returned; with 7 and 2 it is
    // 10 and fits.
    const int next = soundTypeCount(type) + loadingCount(type) + 1;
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
    // The place may be held by a sound still decoding; dropping it keeps it from joining beside
    // its replacement.
    const auto loading = std::find_if(m_loadingSounds.begin(), m_loadingSounds.end(),
                                      [type](const LoadingSound &sound) { return sound.sound && sound.type == type; });
    if (loading != m_loadingSounds.end())
        removeSound(loading->sound);
}

void MixerEngine::removeSound(Sound *sound)
{
    if (!sound)
        return;
    // A loading sound has no node and is not in soundTypeCount yet, so cancelling the decode and
    // erasing the entry is enough. The ticket is read before the erase.
    if (const auto loading = findLoading(sound); loading != m_loadingSounds.end()) {
        m_loader->cancel(loading->ticket);
        m_loadingSounds.erase(loading);
        emit loadingSoundsChanged();
        // What waited behind it may join now.
        joinDecodedSounds();
        return;
    }
    const auto found = findSelected(sound);
    if (found == m_selectedSounds.end())
        return;
    // Moved out of the entry so that the node outlives the erase below and is detached before it
    // is destroyed.
    std::unique_ptr<AudioPlayerNode> player = std::move(found->node);
    const SoundType type = found->type;
    player->reset();
    player->stop();
    m_engine.detach(player.get());
    // Without this, each time the sound is added again one more destroyed handler would pile up on
    // the record.
    disconnect(sound, &QObject::destroyed, this, nullptr);
    m_selectedSounds.erase(found);
    emit selectedSoundsChanged();
    addCount(type, -1);
    emit selectionUpdated();
}

void MixerEngine::updatePlaybackState()
{
    // Reads the stored flag, so applyIsPlaying has to assign it before calling here.
    if (m_isPlaying)
        m_engine.start();
    else
        m_engine.pause();
}
