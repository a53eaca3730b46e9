/*
 * Builds each data path by adding fixed parts to one root. Nothing is cached, so setRoot affects
 * later calls but not paths already handed out. The functions only make text and create no
 * folders.
 */
#include "platform/files/DataLocations.h"

#include "platform/Guarded.h"

#include <QDir>
#include <QStandardPaths>

namespace DataLocations {
namespace {

Guarded<QString> &overriddenRoot()
{
    static Guarded<QString> path;
    return path;
}

} // namespace

QString root()
{
    const QString overridden = overriddenRoot().get();
    if (!overridden.isEmpty())
        return overridden;
    // Qt derives this folder from the organisation and application names, so
    // setApplicationIdentity has to run first.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setRoot(const QString &path)
{
    overriddenRoot().exchange(path.isEmpty() ? QString() : QDir(path).absolutePath());
}

QString libraryDirectory()
{
    return root() + QStringLiteral("/Library");
}

QString storeFile()
{
    return libraryDirectory() + QStringLiteral("/Application Support/LunavendrelDataModel.sqlite");
}

QString settingsFile()
{
    return libraryDirectory() + QStringLiteral("/Preferences/settings.json");
}

} // namespace DataLocations
