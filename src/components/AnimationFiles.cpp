/*
 * Turns an animation's bare name into a local-file URL by looking up its json file in the bundle.
 */
#include "components/AnimationFiles.h"

#include "platform/bundle/Bundle.h"

QUrl AnimationFiles::url(const QString &filename) const
{
    const QString path = Bundle::path(filename, QStringLiteral("json"));
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}
