#include "app/ManageStorageState.h"

#include "app/ManageStorageRules.h"
#include "components/Capitalized.h"
#include "library/Mix.h"
#include "platform/console/Console.h"

#include <QCoreApplication>
#include <QSet>
#include <QThreadPool>

namespace {

struct Candidate
{
    QString id;
    std::optional<QString> audioFilePath;
};

} // namespace

ManageStorageState::ManageStorageState(QObject *parent)
    : QObject(parent)
{
    m_loadingVeil.setObjectName(QStringLiteral("loadingVeil"));
    m_loadingVeil.setSingleShot(true);
    m_loadingVeil.setInterval(2000);
    connect(&m_loadingVeil, &QTimer::timeout, this, [this] {
        m_isLoading = false;
        emit isLoadingChanged();
    });
}

QList<Sound *> ManageStorageState::filteredSounds() const
{
    QList<Sound *> sounds;
    for (const QPointer<Sound> &sound : m_filteredSounds)
        if (sound)
            sounds.append(sound);
    return sounds;
}

QList<QObject *> ManageStorageState::filteredSoundObjects() const
{
    QList<QObject *> objects;
    for (Sound *sound : filteredSounds())
        objects.append(sound);
    return objects;
}

qint64 ManageStorageState::totalSizeInBytes() const
{
    qint64 total = 0;
    for (const Sound *sound : filteredSounds())
        total += audioFileSize(sound);
    return total;
}

void ManageStorageState::loadDownloadedSounds()
{
    if (!m_isLoading) {
        m_isLoading = true;
        emit isLoadingChanged();
    }
    m_loadingVeil.start();
    if (!m_context)
        return;

    FetchRequest request = Sound::fetchRequest();
    request.sortDescriptors = {SortDescriptor::localizedStandard(QStringLiteral("name"))};
    QString error;
    const QList<Sound *> sounds = m_context->fetch<Sound>(request, &error);
    if (!error.isEmpty())
        Console::printError(error);

    QList<QPointer<Sound>> records;
    QList<Candidate> candidates;
    for (Sound *sound : sounds) {
        records.append(sound);
        candidates.append({sound->id().value_or(QString()), sound->localAudioFilePath()});
    }

    // A slow disk must not stall the screen: the files are checked on a
    // worker, and the answer comes back to the main thread.
    const int generation = ++m_loadGeneration;
    const QPointer<ManageStorageState> self(this);
    QThreadPool::globalInstance()->start([self, generation, records, candidates] {
        QList<bool> downloaded;
        for (const Candidate &candidate : candidates)
            downloaded.append(ManageStorageRules::isDownloaded(candidate.id, candidate.audioFilePath));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, records, downloaded] {
                if (!self || self->m_loadGeneration != generation)
                    return;
                self->m_filteredSounds.clear();
                for (qsizetype index = 0; index < records.size(); ++index)
                    if (downloaded[index] && records[index])
                        self->m_filteredSounds.append(records[index]);
                emit self->filteredSoundsChanged();
            },
            Qt::QueuedConnection);
    });
}

qint64 ManageStorageState::audioFileSize(const Sound *sound)
{
    return sound ? ManageStorageRules::audioFileSize(sound->localAudioFilePath()) : 0;
}

QString ManageStorageState::displayName(const Sound *sound)
{
    return sound ? capitalized(sound->safeName()) : QString();
}

bool ManageStorageState::isAnySoundInSavedMix() const
{
    QSet<QString> listed;
    for (const Sound *sound : filteredSounds())
        listed.insert(sound->id().value_or(QString()));
    if (listed.isEmpty() || !m_context)
        return false;
    FetchRequest request = Mix::fetchRequest();
    for (const Mix *mix : m_context->fetch<Mix>(request)) {
        const QHash<QString, float> volumes = mix->soundVolumes();
        for (auto it = volumes.keyBegin(); it != volumes.keyEnd(); ++it)
            if (listed.contains(*it))
                return true;
    }
    return false;
}

void ManageStorageState::removeDownload(Sound *sound)
{
    if (m_mixerEngine && m_mixerEngine->isSelected(sound))
        m_mixerEngine->removeSound(sound);
    QString error;
    if (!ManageStorageRules::removeAudioFile(sound->id().value_or(QString()), sound->localAudioFilePath(), &error)) {
        Console::printError(error);
        return;
    }
    m_filteredSounds.removeAll(QPointer<Sound>(sound));
    sound->setLocalAudioFilePath(std::nullopt);
}

void ManageStorageState::saveContext()
{
    // A failed save keeps the cleared paths in the view context, so the next
    // save stores them; the record never keeps the path of a removed file.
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
    for (Sound *sound : filteredSounds())
        removeDownload(sound);
    emit filteredSoundsChanged();
    saveContext();
}
