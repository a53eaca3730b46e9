/*
 * Drives one sound tile: gestures become engine calls, store saves, haptics and analytics, while
 * the sound's selection and audio download come back as properties. The engine, context and
 * Firebase manager arrive through followed services, whose callbacks send the change signals. A
 * switch of sound or of engine first cuts the old connections and ends in followDownload(), which
 * brings the followed task and the downloading flag in line with the new pair.
 */
#include "browser/SoundTileState.h"

#include "browser/SoundAnalytics.h"
#include "browser/SoundsRules.h"
#include "components/CatalogueTextRules.h"
#include "engine/EngineEnvironment.h"
#include "library/LibraryEnvironment.h"
#include "platform/console/Console.h"
#include "platform/device/Haptics.h"
#include "platform/hosted/FileDownloadTask.h"
#include "platform/store/StoreEnvironment.h"

SoundTileState::SoundTileState(QObject *parent)
    : QObject(parent)
{
    connect(&m_selection, &SoundSelection::isSelectedChanged, this, &SoundTileState::isSelectedChanged);
    // The setters only call set() and emit nothing themselves; the change signals go out from
    // these callbacks. An engine takes the longer way through engineChanged() because the
    // selection and the download connection hang on it.
    m_engine.follow(this, EngineEnvironment::instance(), &EngineEnvironment::mixerEngine,
                    &EngineEnvironment::mixerEngineChanged, [this] { engineChanged(); });
    m_context.follow(this, StoreEnvironment::instance(), &StoreEnvironment::managedObjectContext,
                     &StoreEnvironment::managedObjectContextChanged, [this] { emit managedObjectContextChanged(); });
    m_firebaseManager.follow(this, LibraryEnvironment::instance(), &LibraryEnvironment::firebaseManager,
                             &LibraryEnvironment::firebaseManagerChanged, [this] { emit firebaseManagerChanged(); });
}

void SoundTileState::setSound(Sound *sound)
{
    if (sound == m_sound)
        return;
    // Taken while the old sound is still set, so the name signal below goes out only when the
    // shown text differs, not when two sounds share a name.
    const QString oldName = shownName();
    m_sound = sound;
    m_selection.setSound(sound);
    // A reused tile starts afresh: nothing of the last sound's state shows.
    disconnect(m_progress);
    // Cleared together with its connection: if the old task stayed here, followDownload() could
    // take it for already followed and not connect again.
    m_followedTask = nullptr;
    setAudioDownloadProgress(0);
    setIsShowingFavoritedAnimation(false);
    setIsShowingFavoritedIndication(false);
    disconnect(m_soundName);
    if (sound)
        m_soundName = connect(sound, &Sound::nameChanged, this, &SoundTileState::shownNameChanged);
    emit soundChanged();
    if (oldName != shownName())
        emit shownNameChanged();
    // Runs last because it needs the new sound and the emptied task; it picks up a download
    // already running for this sound.
    followDownload();
}

void SoundTileState::setMixerEngine(MixerEngine *engine)
{
    m_engine.set(engine);
}

// Moves the selection and the download watch to the new engine. The old engine's connection is cut
// first, or its downloads would go on calling followDownload(). Without an engine isDownloading()
// is false, so the closing call drops the task and clears the flag.
void SoundTileState::engineChanged()
{
    MixerEngine *engine = m_engine.get();
    m_selection.setMixerEngine(engine);
    disconnect(m_downloads);
    if (engine) {
        SoundAnalytics::reportPlayedSounds(*engine);
        m_downloads = connect(engine, &MixerEngine::audioDownloadTasksChanged, this, &SoundTileState::followDownload);
    }
    emit mixerEngineChanged();
    followDownload();
}

void SoundTileState::setManagedObjectContext(ObjectContext *context)
{
    m_context.set(context);
}

void SoundTileState::setFirebaseManager(FirebaseManager *manager)
{
    m_firebaseManager.set(manager);
}

// NaN never equals itself, so the second test is what makes NaN after NaN count as no change;
// going from NaN to a number, or back, still signals.
void SoundTileState::setAudioDownloadProgress(double progress)
{
    // Compared bit for bit, so NaN can be replaced and set again.
    if (progress == m_audioDownloadProgress
        || (progress != progress && m_audioDownloadProgress != m_audioDownloadProgress))
        return;
    m_audioDownloadProgress = progress;
    emit audioDownloadProgressChanged();
}

void SoundTileState::setIsShowingFavoritedAnimation(bool isShowing)
{
    if (isShowing == m_isShowingFavoritedAnimation)
        return;
    m_isShowingFavoritedAnimation = isShowing;
    emit isShowingFavoritedAnimationChanged();
}

void SoundTileState::setIsShowingFavoritedIndication(bool isShowing)
{
    if (isShowing == m_isShowingFavoritedIndication)
        return;
    m_isShowingFavoritedIndication = isShowing;
    emit isShowingFavoritedIndicationChanged();
}

// Looks the sound's ID up in the engine's tasks at each call. m_isDownloading is not read here: it
// only remembers the value last signalled.
bool SoundTileState::isDownloading() const
{
    MixerEngine *engine = m_engine.get();
    return engine && m_sound && engine->audioDownloadTasks().contains(m_sound->safeID());
}

QString SoundTileState::shownName() const
{
    return m_sound ? capitalized(m_sound->safeName()) : QString();
}

void SoundTileState::handleTap()
{
    MixerEngine *engine = m_engine.get();
    if (!m_sound || !engine || isDownloading())
        return;
    // Asked before tapSound(), so the answer describes the mix as it was when the tap came.
    if (!engine->isSelected(m_sound))
        SoundAnalytics::trackTappedSound(*m_sound);
    Haptics::play(Haptics::Feedback::ImpactLight);
    engine->tapSound(context(), m_sound, m_firebaseManager.get());
}

// Works without an engine too, since isDownloading() is then false and nothing below needs one.
void SoundTileState::handleLongPress()
{
    if (!m_sound || isDownloading())
        return;
    if (m_sound->isFavorite()) {
        m_sound->setIsFavorite(false);
        setIsShowingFavoritedAnimation(false);
        setIsShowingFavoritedIndication(false);
        Haptics::play(Haptics::Feedback::ImpactMedium);
    } else {
        m_sound->setIsFavorite(true);
        // Starts the animation only; the small indication is left to handleAppear() or to a caller
        // of its setter.
        setIsShowingFavoritedAnimation(true);
        Haptics::play(Haptics::Feedback::ImpactMedium);
        SoundAnalytics::trackFavoritedSound(*m_sound);
    }
    // A failed save is printed and nothing is rolled back: the mark and the hearts stay as set
    // above. Without any context the save is skipped.
    QString error;
    if (ObjectContext *store = context(); store && !store->save(&error))
        Console::printError(error);
}

void SoundTileState::handleAppear()
{
    if (m_sound && m_sound->isFavorite())
        setIsShowingFavoritedIndication(true);
}

bool SoundTileState::isRecentlyAdded(double creationDateInSeconds, const QVariant &lastSoundsUpdateDate)
{
    bool isNumber = false;
    // A value that does not convert to a number, such as undefined from QML, becomes an empty
    // optional, for which the rule answers false.
    const double last = lastSoundsUpdateDate.toDouble(&isNumber);
    return SoundsRules::isRecentlyAdded(creationDateInSeconds, isNumber ? std::optional<double>(last) : std::nullopt);
}

void SoundTileState::updateDownloadProgress(qint64 completed, qint64 total)
{
    // 50 of 200 gives 0.25; a total of 0 or below gives 0, which also avoids dividing by zero.
    setAudioDownloadProgress(total > 0 ? double(completed) / double(total) : 0.0);
}

// Null when neither a context was given nor a sound is set, so callers check the result.
ObjectContext *SoundTileState::context() const
{
    if (ObjectContext *context = m_context.get())
        return context;
    return m_sound ? m_sound->context() : nullptr;
}

void SoundTileState::followDownload()
{
    const bool downloading = isDownloading();
    // The ring follows whichever task runs for the sound, also one started
    // before this tile was built.
    FileDownloadTask *task
        = downloading ? m_engine.get()->audioDownloadTasks().value(m_sound->safeID()).data() : nullptr;
    // While the same task runs its connection is kept, so repeated calls never stack a second one.
    // When the task ends only the connection goes; the progress keeps its last value.
    if (task != m_followedTask) {
        disconnect(m_progress);
        m_followedTask = task;
        if (task)
            m_progress = connect(task, &FileDownloadTask::progressChanged, this, [this] {
                // The guarded pointer turns null once the task is destroyed, hence the test before
                // reading its counts.
                if (m_followedTask)
                    updateDownloadProgress(m_followedTask->completedUnitCount(), m_followedTask->totalUnitCount());
            });
    }
    // Compares with the value last signalled, so listeners hear only real switches between
    // downloading and not.
    if (downloading != m_isDownloading) {
        m_isDownloading = downloading;
        emit isDownloadingChanged();
    }
}
