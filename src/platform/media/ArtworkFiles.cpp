#include "platform/media/ArtworkFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

ArtworkFiles::ArtworkFiles(QString directory)
    : m_directory(directory.isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/now-playing")
                      : std::move(directory))
{
}

QString ArtworkFiles::fileFor(const QImage &image) const
{
    if (image.isNull())
        return {};
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()));
    hash.addData(QByteArrayView(pixels.constBits(), pixels.sizeInBytes()));
    const QString path = m_directory + QStringLiteral("/artwork-")
        + QString::fromLatin1(hash.result().toHex().left(16)) + QStringLiteral(".png");
    if (QFileInfo(path).isFile())
        return path;

    if (!QDir().mkpath(m_directory))
        return {};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !pixels.save(&file, "PNG") || !file.commit())
        return {};
    return path;
}
