#include "browser/IconImageCache.h"

#include "platform/files/DataRootFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

struct Entry
{
    qint64 size;
    QDateTime modified;
    QDateTime statusChanged;
    QImage image;
};

// Well above the number of icons a catalogue ships; the bound only keeps a
// long session from holding every icon it ever showed.
constexpr qsizetype maximumCount = 512;

} // namespace

QImage IconImageCache::image(const QString &path, bool isFreshReadWanted)
{
    static QHash<QString, Entry> entries;
    const QFileInfo info(path);
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    const QDateTime statusChanged = info.metadataChangeTime();
    const auto found = entries.constFind(path);
    if (!isFreshReadWanted && found != entries.constEnd() && found->size == size && found->modified == modified
        && found->statusChanged == statusChanged)
        return found->image;
    QImage image;
    QFile file;
    if (DataRootFiles::openForReading(file, path))
        image = QImage::fromData(file.readAll());
    if (entries.size() >= maximumCount)
        entries.clear();
    entries.insert(path, {size, modified, statusChanged, image});
    return image;
}
