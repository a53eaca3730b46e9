/*
 * Answers from the package and the disk whether a sound is a download and how large it is, and
 * deletes its file. The two queries take the stored path as it is, while the deletion first works
 * out the one path the id allows and acts only on that.
 */
#include "app/ManageStorageRules.h"

#include "library/SoundFiles.h"
#include "platform/bundle/Bundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ManageStorageRules {

bool isDownloaded(const QString &id, const std::optional<QString> &audioFilePath)
{
    if (!Bundle::path(id, SoundFiles::audioExtension.toString()).isEmpty())
        return false;
    const QString path = SoundFiles::fullPath(audioFilePath.value_or(QString()));
    // isFile() follows links, so a link to a regular file counts here, though removeAudioFile()
    // refuses it.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

qint64 audioFileSize(const std::optional<QString> &audioFilePath)
{
    const QFileInfo info(SoundFiles::fullPath(audioFilePath.value_or(QString())));
    return info.isFile() ? info.size() : 0;
}

bool removeAudioFile(const QString &id, const std::optional<QString> &audioFilePath, QString *error)
{
    const auto refuse = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const std::optional<QString> expected = SoundFiles::relativeFilePath(id, SoundFiles::audioExtension);
    const std::optional<QString> folder = SoundFiles::folderRelativePath(id);
    // Compared as cleaned text: for the id rain, “sounds/rain/./rain.mp3” matches,
    // “sounds/rain/../wind/wind.mp3” does not.
    if (!expected || !folder || !audioFilePath || QDir::cleanPath(*audioFilePath) != *expected)
        return refuse(QStringLiteral("The audio file of the sound “%1” is not in its sound folder.").arg(id));

    // The folder must be the sound's own, not a link to somewhere else.
    const QString library = QDir(SoundFiles::fullPath(QString())).canonicalPath();
    // Both sides are resolved, so a Library directory that is itself a link still matches; a
    // missing directory resolves to an empty string.
    const QString folderPath = QDir(SoundFiles::fullPath(*folder)).canonicalPath();
    const QString path = SoundFiles::fullPath(*expected);
    const QFileInfo info(path);
    if (library.isEmpty() || folderPath != library + u'/' + *folder || info.isSymLink() || !info.isFile())
        return refuse(QStringLiteral("The audio file of the sound “%1” is not a file of its sound folder.").arg(id));

    QFile file(path);
    if (!file.remove())
        return refuse(QStringLiteral("The audio file of the sound “%1” couldn't be removed: %2").arg(id, file.errorString()));
    return true;
}

} // namespace ManageStorageRules
