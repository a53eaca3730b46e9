/*
 * Resolves a resource name to a file in one folder: the override when one is set, otherwise a path
 * relative to the executable. The override sits in a guarded static and is read again on each
 * lookup, so a change applies from the next call.
 */
#include "platform/bundle/Bundle.h"

#include "platform/Guarded.h"
#include "platform/files/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Bundle {
namespace {

Guarded<QString> &overriddenDirectory()
{
    static Guarded<QString> path;
    return path;
}

} // namespace

QString resourceDirectory()
{
    const QString overridden = overriddenDirectory().get();
    if (!overridden.isEmpty())
        return overridden;
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/" LUNAVENDREL_RESOURCES_FROM_BINDIR));
}

void setResourceDirectory(const QString &path)
{
    // Made absolute now, so a later change of the working directory does not move the folder.
    overriddenDirectory().exchange(path.isEmpty() ? QString() : QDir(path).absolutePath());
}

QString path(const QString &name, const QString &extension)
{
    const QString fileName = extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
    // The check runs on the joined name, so the extension has to pass it too.
    if (!isPlainFileNameComponent(fileName))
        return {};
    const QString candidate = resourceDirectory() + QLatin1Char('/') + fileName;
    return QFileInfo(candidate).isFile() ? candidate : QString();
}

} // namespace Bundle
