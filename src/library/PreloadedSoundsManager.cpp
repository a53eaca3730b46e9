/*
 * Reconciles the store with the package's sound table: withdrawn sounds go, missing ones are
 * inserted with their files copied out, and existing ones are left alone. The import fetches once,
 * applies both lists to that result, and tags and saves only if the context has changes. Running
 * it again is therefore cheap, and a row is recognised by its id alone.
 */
#include "library/PreloadedSoundsManager.h"

#include "library/BuiltInSounds.h"
#include "library/FileManagerHelper.h"
#include "library/NewSoundsTagging.h"
#include "library/Sound.h"
#include "library/SoundFiles.h"
#include "platform/bundle/Bundle.h"
#include "platform/console/Console.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/store/ObjectContext.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

PreloadedSoundsManager &PreloadedSoundsManager::shared()
{
    static PreloadedSoundsManager manager(QDateTime::currentDateTimeUtc());
    return manager;
}

PreloadedSoundsManager::PreloadedSoundsManager(const QDateTime &builtAt)
    : m_preloadedSoundsArray(BuiltInSounds::preloadedSoundsData(builtAt))
    , m_deletedPreloadedSoundsIDs(BuiltInSounds::deletedPreloadedSoundsIDs())
{
}

void PreloadedSoundsManager::loadPreloadedSounds(ObjectContext &context) const
{
    QString error;
    const QList<Sound *> stored = context.fetch<Sound>(Sound::fetchRequest(), &error);
    // Stopping here matters: an empty list from a failed fetch would look like an empty store, and
    // every row would be inserted again.
    if (!error.isEmpty()) {
        Console::printError(error);
        return;
    }

    QSet<QString> storedIds;
    for (const Sound *sound : stored) {
        if (const auto id = sound->id())
            storedIds.insert(*id);
    }

    for (const QString &withdrawn : m_deletedPreloadedSoundsIDs) {
        const auto found
            = std::find_if(stored.begin(), stored.end(), [&](const Sound *s) { return s->id() == withdrawn; });
        // The withdrawn list is walked on every run, so an id already gone is normal.
        if (found == stored.end())
            continue;
        removeSoundFiles(withdrawn);
        context.deleteObject(*found);
    }

    for (const SoundData &row : m_preloadedSoundsArray) {
        // A stored sound keeps its current values; the table does not overwrite them.
        if (storedIds.contains(row.id))
            continue;
        auto *sound = context.insertNew<Sound>();
        sound->setId(row.id);
        sound->setName(row.name);
        sound->setCategories(row.categories);
        sound->setTags(row.tags);
        sound->setType(rawValue(row.type));
        // The table holds seconds and Qt takes milliseconds: 1.5 becomes 1500.
        sound->setCreationDate(QDateTime::fromMSecsSinceEpoch(qint64(row.creationDate * 1000.0), Qt::UTC));
        sound->setLastModifiedDate(row.lastModifiedDate);
        // A copy that fails leaves this path unset, but the sound is still inserted.
        sound->setLocalIconFilePath(copyBundledFile(row.id, SoundFiles::iconExtension.toString()));
        sound->setLocalAudioFilePath(copyBundledFile(row.id, SoundFiles::audioExtension.toString()));
    }

    // Tagging rewrites tags itself, so this test must come before it; afterwards it could no
    // longer tell whether the import changed anything.
    if (!context.hasChanges())
        return;
    markNewSounds(context);
    if (!context.save(&error))
        Console::printError(error);
}

std::optional<QString> PreloadedSoundsManager::copyBundledFile(const QString &id, const QString &extension)
{
    const std::optional<QString> relativePath = SoundFiles::relativeFilePath(id, extension);
    const QString resource = Bundle::path(id, extension);
    if (!relativePath || resource.isEmpty())
        return std::nullopt;
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;

    const QString targetPath = SoundFiles::fullPath(*relativePath);
    FileManagerHelper::createDirectoryIfNeeded(QFileInfo(targetPath).absolutePath());
    // Written whole or not at all: a full disk leaves no cut-short icon or
    // sound behind, and a linked folder is not written through.
    WholeFileWriter target(targetPath);
    if (!target.open()) {
        Console::printError(target.errorString());
        return std::nullopt;
    }
    char buffer[64 * 1024];
    // A 150000-byte file takes reads of 65536, 65536 and 18928 bytes, then a read of 0 ends the
    // loop; a negative count is an error, not the end.
    for (;;) {
        const qint64 read = source.read(buffer, sizeof buffer);
        if (read < 0) {
            Console::printError(QStringLiteral("“%1” cannot be read: %2").arg(resource, source.errorString()));
            return std::nullopt;
        }
        if (read == 0)
            break;
        if (!target.write(QByteArrayView(buffer, read))) {
            Console::printError(target.errorString());
            return std::nullopt;
        }
    }
    // The path is returned only after the commit succeeds, so a sound never records a copy that
    // was not completed.
    if (!target.commit()) {
        Console::printError(target.errorString());
        return std::nullopt;
    }
    return relativePath;
}

void PreloadedSoundsManager::markNewSounds(ObjectContext &context)
{
    QString error;
    // The fetch runs on the same context as the import, before its save, so the new rows must be
    // visible to it to compete for the tag.
    const QList<Sound *> sounds = context.fetch<Sound>(Sound::fetchRequest(), &error);
    if (!error.isEmpty())
        Console::printError(error);
    if (sounds.isEmpty())
        return;
    tagNewestSounds(sounds);
}
