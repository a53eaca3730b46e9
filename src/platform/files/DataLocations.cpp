#include "platform/files/DataLocations.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>

namespace DataLocations {
namespace {

QMutex &rootMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &overriddenRoot()
{
    static QString path;
    return path;
}

} // namespace

QString root()
{
    QMutexLocker locker(&rootMutex());
    if (!overriddenRoot().isEmpty())
        return overriddenRoot();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setRoot(const QString &path)
{
    QMutexLocker locker(&rootMutex());
    overriddenRoot() = path.isEmpty() ? QString() : QDir(path).absolutePath();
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
