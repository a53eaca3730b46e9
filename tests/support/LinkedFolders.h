#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// Planting links in a data root and telling whether what they name changed.
namespace LinkedFolders {

// Every entry under the folder, links not followed: a file by the digest of
// its bytes, a folder and a link by what they are.
inline QMap<QString, QByteArray> checksums(const QString &folder)
{
    QMap<QString, QByteArray> listing;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QFile file(entry.filePath());
        listing.insert(QDir(folder).relativeFilePath(entry.filePath()),
                       entry.isSymLink()   ? "link to " + QFile::encodeName(entry.symLinkTarget())
                           : entry.isDir() ? QByteArray("folder")
                           : file.open(QIODevice::ReadOnly)
                           ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                           : QByteArray("(unreadable)"));
    }
    return listing;
}

// Moves what stands at the root's relative path into the outside folder (a
// folder holding one file when nothing stands there) and puts a link to it in
// its place. False when any step fails.
inline bool plant(const QString &root, const QString &relativePath, const QString &outside)
{
    const QString planted = root + QLatin1Char('/') + relativePath;
    const QString target = outside + QLatin1Char('/') + QFileInfo(relativePath).fileName();
    QDir().mkpath(QFileInfo(planted).absolutePath());
    QDir().mkpath(outside);
    if (QFileInfo::exists(planted)) {
        if (!QDir().rename(planted, target))
            return false;
    } else {
        QFile file(target + QStringLiteral("/theirs"));
        if (!QDir().mkpath(target) || !file.open(QIODevice::WriteOnly) || file.write("theirs") != 6)
            return false;
    }
    return QFile::link(target, planted);
}

} // namespace LinkedFolders
