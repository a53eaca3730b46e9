/*
 * Decides which audio file belongs to a sound and lets the storage screen list, measure or delete
 * just that one. The listing, size and removal functions go through the same path check, so they
 * agree on what counts as a downloaded file. Nothing is cached: each call looks at the disk again.
 */
#include "library/ManageStorageRules.h"

#include "library/SoundFiles.h"
#include "platform/bundle/Bundle.h"
#include "platform/files/DataRootFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ManageStorageRules {

std::optional<QString> downloadedAudioFilePath(const QString &id, const std::optional<QString> &storedPath)
{
    const std::optional<QString> path = SoundFiles::storedFilePath(id, storedPath, SoundFiles::audioExtension);
    if (!path)
        return std::nullopt;
    const QFileInfo info(*path);
    // isFile() follows links and is true for a link to a file, so links need their own test.
    if (info.isSymLink() || !info.isFile())
        return std::nullopt;
    // The folder must be the sound's own under the Library directory, not a
    // link that leads somewhere else.
    const QString library = QDir(SoundFiles::fullPath(QString())).canonicalPath();
    const QString folder = info.absoluteDir().canonicalPath();
    // canonicalPath() resolves links and is empty for a missing folder, hence the empty test. With
    // the Library at "/data/Library", the id "rain" must give "/data/Library/sounds/rain"; a
    // "rain" folder linking to "/tmp/x" resolves there and is refused.
    if (library.isEmpty() || folder != library + QLatin1Char('/') + *SoundFiles::folderRelativePath(id))
        return std::nullopt;
    return path;
}

bool isDownloaded(const QString &id, const std::optional<QString> &storedPath)
{
    if (!Bundle::path(id, SoundFiles::audioExtension.toString()).isEmpty())
        return false;
    const std::optional<QString> path = downloadedAudioFilePath(id, storedPath);
    if (!path)
        return false;
    // Opening tells as much as reading the whole file would.
    QFile file;
    return DataRootFiles::openForReading(file, *path);
}

qint64 audioFileSize(const QString &id, const std::optional<QString> &storedPath)
{
    const std::optional<QString> path = downloadedAudioFilePath(id, storedPath);
    return path ? QFileInfo(*path).size() : 0;
}

bool removeAudioFile(const QString &id, const std::optional<QString> &storedPath, QString *error)
{
    // Gives each failure the same exit: the reason is stored only if the caller passed a place for
    // it, and the result is false.
    const auto refuse = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const std::optional<QString> path = downloadedAudioFilePath(id, storedPath);
    if (!path)
        return refuse(
            QStringLiteral("The audio file of the sound “%1” is not a file of its sound folder; nothing was removed.")
                .arg(id));
    QString reason;
    // Both texts go into one arg() call, so a "%2" inside the id is not replaced by the reason.
    if (!DataRootFiles::remove(*path, &reason))
        return refuse(QStringLiteral("The audio file of the sound “%1” couldn’t be removed: %2").arg(id, reason));
    return true;
}

} // namespace ManageStorageRules
