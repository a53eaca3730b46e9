#include "library/SoundFiles.h"

#include "platform/console/Console.h"
#include "platform/files/DataLocations.h"
#include "platform/files/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace SoundFiles {

QString folderRelativePath(const QString &id)
{
    return QStringLiteral("sounds/") + id;
}

QString relativeFilePath(const QString &id, QStringView extension)
{
    return folderRelativePath(id) + QLatin1Char('/') + id + QLatin1Char('.') + extension.toString();
}

QString fullPath(const QString &relativePath)
{
    const QString library = DataLocations::libraryDirectory();
    if (relativePath.isEmpty())
        return library;
    return library + QLatin1Char('/') + relativePath;
}

} // namespace SoundFiles

void removeSoundFiles(const QString &id)
{
    if (id.isEmpty())
        return;
    if (!isPlainFileNameComponent(id)) {
        Console::printError(QStringLiteral("“%1” is not a valid sound id; no files were removed.").arg(id));
        return;
    }
    const QString folder = SoundFiles::fullPath(SoundFiles::folderRelativePath(id));
    const QFileInfo info(folder);
    if (!info.exists()) {
        Console::printError(
            QStringLiteral("The folder “%1” couldn’t be removed because it doesn’t exist.").arg(id));
        return;
    }
    if (!info.isDir() || info.isSymLink() || !QDir(folder).removeRecursively())
        Console::printError(QStringLiteral("The folder “%1” couldn’t be removed.").arg(id));
}
