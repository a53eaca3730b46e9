/*
 * Fetches a sound's audio through a file storage and keeps the running downloads in a map keyed by
 * sound id. A request without a sound, or with an id that gives no relative path, ends before the
 * map is touched. Otherwise the storage gets a callback and the task is listed. On success the
 * callback records the path, saves the store and runs the completion; on failure it prints the
 * error. Either way it then takes the id off the map.
 */
#include "engine/MixerEngine.h"

#include "library/Sound.h"
#include "library/SoundFiles.h"
#include "platform/console/Console.h"
#include "platform/hosted/FileDownloadTask.h"
#include "platform/hosted/FileStorage.h"
#include "platform/hosted/RestFileStorage.h"
#include "platform/store/ObjectContext.h"

QVariantMap MixerEngine::audioDownloadTasksMap() const
{
    QVariantMap map;
    for (auto it = m_audioDownloadTasks.cbegin(); it != m_audioDownloadTasks.cend(); ++it)
        map.insert(it.key(), QVariant::fromValue<QObject *>(it.value().data()));
    return map;
}

void MixerEngine::downloadAudio(ObjectContext *context, Sound *sound, std::function<void()> completion)
{
    if (!sound) {
        Console::printError(QStringLiteral("No audio is downloaded without a sound."));
        return;
    }
    const QString id = sound->safeID();
    const std::optional<QString> relativeFile = SoundFiles::relativeFilePath(id, SoundFiles::audioExtension);
    if (!relativeFile) {
        Console::printError(QStringLiteral("No audio is downloaded for a sound whose id cannot name a folder."));
        return;
    }
    const QString relativePath = *relativeFile;
    FileStorage *storage = m_dependencies.fileStorage ? m_dependencies.fileStorage : RestFileStorage::defaultInstance();

    // The ending arrives on the main thread, never before write returns.
    QPointer<MixerEngine> engine(this);
    // The download can outlast these objects, and a QPointer reads as null once its object is
    // destroyed, so the callback tests each one before use.
    QPointer<ObjectContext> store(context);
    QPointer<Sound> record(sound);
    FileDownloadTask *task = storage->write(
        relativePath, SoundFiles::fullPath(relativePath),
        [engine, store, record, id, relativePath, completion = std::move(completion)](const QString &error) {
            if (error.isEmpty()) {
                if (record)
                    record->setLocalAudioFilePath(relativePath);
                QString saveError;
                // A failed save is printed but does not hold back the completion.
                if (store && !store->save(&saveError))
                    Console::printError(saveError);
                if (completion)
                    completion();
            } else {
                Console::printError(error);
            }
            // remove returns false when the id is no longer listed, so the signal goes out only
            // for a real change.
            if (engine && engine->m_audioDownloadTasks.remove(id))
                emit engine->audioDownloadTasksChanged();
        });
    // Inserting after write works because the callback cannot have run yet; an earlier ending
    // would find nothing to remove and leave a finished task listed.
    m_audioDownloadTasks.insert(id, task);
    emit audioDownloadTasksChanged();
}
