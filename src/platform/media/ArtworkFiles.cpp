/*
 * Names each picture by a hash of its size and pixels, so an existing file of that name is
 * returned without encoding the picture again.
 */
#include "platform/media/ArtworkFiles.h"

#include "platform/files/WholeFileWriter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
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
    // One pixel format gives equal pictures equal bytes; at four bytes a pixel its rows carry no
    // padding.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The size is hashed too: 2x8 and 4x4 pictures both have 64 bytes of pixels and could
    // otherwise share a name.
    hash.addData(QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()));
    hash.addData(QByteArrayView(pixels.constBits(), pixels.sizeInBytes()));
    const QString path = m_directory + QStringLiteral("/artwork-") + QString::fromLatin1(hash.result().toHex().left(16))
        + QStringLiteral(".png");
    if (QFileInfo(path).isFile())
        return path;

    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!pixels.save(&png, "PNG") || !writeWholeFile(path, png.data()))
        return {};
    return path;
}
