/*
 * Holds the list of downloaded sounds for the storage screen and carries out its deletions. A load
 * fetches the sounds from the store, has a worker check their files, and fills the list when the
 * answers return. A deletion takes the sound out of the mix, removes its file, then clears its
 * stored path; the context is saved once at the end. Sizes and mix membership are worked out anew
 * on each call.
 */
#include "app/ManageStorageState.h"

#include "engine/EngineEnvironment.h"
#include "library/ManageStorageRules.h"
#include "library/Mix.h"
#include "platform/console/Console.h"
#include "platform/store/StoreEnvironment.h"

#include <QSet>
#include <QtConcurrent>

namespace {

struct Candidate
{
    QString id;
    std::optional<QString> audioFilePath;
};

} // namespace

ManageStorageState::ManageStorageState(QObject *parent)
    : ManageStorageState(Dependencies{}, parent)
{
}

// A dependency left unset falls back to the system clock or to the real file removal.
ManageStorageState::ManageStorageState(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_clock(dependencies.clock ? *dependencies.clock : ViewClock::system())
    , m_removeAudioFile(dependencies.removeAudioFile ? std::move(dependencies.removeAudioFile)
                                                     : &ManageStorageRules::removeAudioFile)
{
    // Answers are paired with candidates by index: with rain, wind and sea answered true, false,
    // true, the list becomes rain and sea. A candidate that has become null is skipped.
    connect(&m_fileChecks, &QFutureWatcher<QList<bool>>::finished, this, [this] {
        const QList<bool> downloaded = m_fileChecks.result();
        m_filteredSounds.clear();
        for (qsizetype index = 0; index < m_candidates.size() && index < downloaded.size(); ++index)
            if (downloaded[index] && m_candidates[index])
                m_filteredSounds.append(m_candidates[index]);
        m_candidates.clear();
        emit filteredSoundsChanged();
        emit loaded();
    });
    m_context.follow(this, StoreEnvironment::instance(), &StoreEnvironment::managedObjectContext,
                     &StoreEnvironment::managedObjectContextChanged, [this] { emit environmentChanged(); });
    m_mixerEngine.follow(this, EngineEnvironment::instance(), &EngineEnvironment::mixerEngine,
                         &EngineEnvironment::mixerEngineChanged, [this] { emit environmentChanged(); });
}

// Entries whose sound no longer exists are left out, so callers get no null pointers.
QList<Sound *> ManageStorageState::filteredSounds() const
{
    QList<Sound *> sounds;
    for (const QPointer<Sound> &sound : m_filteredSounds)
        if (sound)
            sounds.append(sound);
    return sounds;
}

QVariantList ManageStorageState::filteredSoundObjects() const
{
    QVariantList objects;
    for (Sound *sound : filteredSounds())
        objects.append(QVariant::fromValue(sound));
    return objects;
}

// Reads the file sizes from disk on each call, so it follows deletions without a stored total to
// keep in step.
qint64 ManageStorageState::totalSizeInBytes() const
{
    qint64 total = 0;
    for (const Sound *sound : filteredSounds())
        total += audioFileSize(sound);
    return total;
}

void ManageStorageState::setIsLoading(bool isLoading)
{
    if (isLoading == m_isLoading)
        return;
    m_isLoading = isLoading;
    emit isLoadingChanged();
}

void ManageStorageState::loadDownloadedSounds()
{
    // The veil stays 2.0 s from this appearance, whatever the list holds.
    setIsLoading(true);
    // The number tells this appearance's timer from older ones. When the screen appears at 0 s and
    // again at 1.5 s, the timer ending at 2.0 s finds 1 against 2 and does nothing; the veil lifts
    // at 3.5 s.
    const int appearance = ++m_appearance;
    m_clock.callAfter(2.0, this, [this, appearance] {
        if (appearance == m_appearance)
            setIsLoading(false);
    });

    // Cleared even without a context: the check then runs on an empty list, and loaded() is still
    // emitted. A load started during another replaces the watched future, so the older answers
    // never meet the new candidates.
    m_candidates.clear();
    QList<Candidate> candidates;
    if (m_context) {
        FetchRequest request = Sound::fetchRequest();
        request.sortDescriptors = {SortDescriptor::localizedStandard(QStringLiteral("name"))};
        QString error;
        const QList<Sound *> sounds = m_context->fetch<Sound>(request, &error);
        if (!error.isEmpty())
            Console::printError(error);
        for (Sound *sound : sounds) {
            // The two lists must grow together, since the answers are matched by position.
            m_candidates.append(sound);
            candidates.append({sound->safeID(), sound->localAudioFilePath()});
        }
    }

    // A slow disk must not stall the screen: the worker sees only ids and
    // paths, and the answer is applied on the main thread.
    m_fileChecks.setFuture(QtConcurrent::run([candidates] {
        QList<bool> downloaded;
        for (const Candidate &candidate : candidates)
            downloaded.append(ManageStorageRules::isDownloaded(candidate.id, candidate.audioFilePath));
        return downloaded;
    }));
}

qint64 ManageStorageState::audioFileSize(const Sound *sound)
{
    return sound ? ManageStorageRules::audioFileSize(sound->safeID(), sound->localAudioFilePath()) : 0;
}

// Compares ids with the keys of each mix's volumes and stops at the first match; the volume itself
// plays no part.
bool ManageStorageState::isAnySoundInSavedMix() const
{
    QSet<QString> listed;
    for (const Sound *sound : filteredSounds())
        listed.insert(sound->safeID());
    if (listed.isEmpty() || !m_context)
        return false;
    for (const Mix *mix : m_context->fetch<Mix>(Mix::fetchRequest())) {
        const QHash<QString, float> volumes = mix->soundVolumes();
        for (auto it = volumes.keyBegin(); it != volumes.keyEnd(); ++it)
            if (listed.contains(*it))
                return true;
    }
    return false;
}

// Expects a non-null sound. Neither signals nor saves, so that callers can do both once after one
// or many removals.
void ManageStorageState::removeDownload(Sound *sound)
{
    // Out of the mix first, so no player holds the file; a failed removal
    // does not put it back.
    if (m_mixerEngine && m_mixerEngine->isSelected(sound))
        m_mixerEngine->removeSound(sound);
    QString error;
    // On failure the sound stays listed with its path, so the deletion can be tried again.
    if (!m_removeAudioFile(sound->safeID(), sound->localAudioFilePath(), &error)) {
        Console::printError(error);
        return;
    }
    m_filteredSounds.removeAll(QPointer<Sound>(sound));
    sound->setLocalAudioFilePath(std::nullopt);
}

void ManageStorageState::saveContext()
{
    // A failed save keeps the cleared paths in the view context, so the next
    // save stores them; no record keeps the path of a removed file.
    QString error;
    if (m_context && !m_context->save(&error))
        Console::printError(error);
}

void ManageStorageState::deleteSound(Sound *sound)
{
    if (!sound)
        return;
    removeDownload(sound);
    emit filteredSoundsChanged();
    saveContext();
}

void ManageStorageState::deleteAllSounds()
{
    // The loop runs over a copy, so removeDownload() can shorten m_filteredSounds meanwhile. A
    // sound that fails doesn't stop the rest.
    for (Sound *sound : filteredSounds())
        removeDownload(sound);
    emit filteredSoundsChanged();
    saveContext();
}
