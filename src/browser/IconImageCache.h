#pragma once

#include <QImage>
#include <QString>

// Icon files decoded once: an image is kept by its path and the file's
// identity (size, modification and status-change times), so a file replaced
// on disk is read again, and a fresh read can be asked for outright (a sound
// whose icon was downloaded anew). A null image for a file that cannot be read
// or holds no image. Main thread only.
namespace IconImageCache {

QImage image(const QString &path, bool isFreshReadWanted = false);

} // namespace IconImageCache
