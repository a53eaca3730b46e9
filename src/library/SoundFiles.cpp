/*
 * Builds and checks the paths of a sound's files and removes a sound's folder. Every path made
 * from an id passes folderRelativePath() first, which refuses ids that are not a plain name;
 * relativeFilePath() and storedFilePath() build on it, and fullPath() places the result under the
 * Library directory. Removal takes the same route, then inspects the folder on disk before
 * deleting it.
 */
#include "library/SoundFiles.h"

#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"
#include "platform/files/DataRootFiles.h"
#include "platform/files/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace SoundFiles {

std::optional<QString> folderRelativePath(const QString &id)
{
    if (!isPlainFileNameComponent(id))
        return std::nullopt;
    return QStringLiteral("sounds/") + id;
}

std::optional<QString> relativeFilePath(const QString &id, QStringView extension)
{
    // The id "A1" with "png" gives "A1.png" and in the end "sounds/A1/A1.png". The id and the full
    // file name are checked separately, since the extension is part of the name too.
    const QString fileName = id + QLatin1Char('.') + extension.toString();
    const std::optional<QString> folder = folderRelativePath(id);
    if (!folder || !isPlainFileNameComponent(fileName))
        return std::nullopt;
    return *folder + QLatin1Char('/') + fileName;
}

QString fullPath(const QString &relativePath)
{
    const QString library = DataLocations::libraryDirectory();
    // Returning early keeps a trailing slash off the directory.
    if (relativePath.isEmpty())
        return library;
    return library + QLatin1Char('/') + relativePath;
}

std::optional<QString> storedFilePath(const QString &id, const std::optional<QString> &storedPath,
                                      QStringView extension)
{
    const std::optional<QString> expected = relativeFilePath(id, extension);
    // cleanPath lets harmless spelling differences through: "sounds//A1/./A1.png" becomes
    // "sounds/A1/A1.png" and matches. The comparison is case-sensitive.
    if (!expected || !storedPath || QDir::cleanPath(*storedPath) != *expected)
        return std::nullopt;
    // Built from the expected path, not from the stored spelling.
    return fullPath(*expected);
}

} // namespace SoundFiles

void removeSoundFiles(const QString &id)
{
    if (id.isEmpty())
        return;
    const std::optional<QString> relativeFolder = SoundFiles::folderRelativePath(id);
    if (!relativeFolder) {
        Console::printError(QStringLiteral("“%1” is not a valid sound id; no files were removed.").arg(id));
        return;
    }
    const QString folder = SoundFiles::fullPath(*relativeFolder);
    const QFileInfo info(folder);
    // exists() follows links, so a link with a missing target counts as absent. The second test
    // sends such a link on to the refusal below instead of reporting a missing folder.
    if (!info.exists() && !info.isSymLink()) {
        Console::printError(QStringLiteral("The folder “%1” couldn’t be removed because it doesn’t exist.").arg(id));
        return;
    }
    // Only a folder of its own is removed, and nothing through a link.
    QString reason = QStringLiteral("it is a link or not a folder");
    // The tests run from left to right, so the removal is tried only on a real folder. The default
    // reason stands when an earlier test fails.
    if (!info.isSymLink() && info.isDir() && DataRootFiles::remove(folder, &reason))
        return;
    // Both values go into one arg() call, so a "%2" inside the id is not taken for a placeholder.
    Console::printError(QStringLiteral("The folder “%1” couldn’t be removed: %2.").arg(id, reason));
}
