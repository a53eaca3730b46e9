#include "platform/bundle/Bundle.h"

#include "platform/files/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace Bundle {
namespace {

QMutex &directoryMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &overriddenDirectory()
{
    static QString path;
    return path;
}

} // namespace

QString resourceDirectory()
{
    QMutexLocker locker(&directoryMutex());
    if (!overriddenDirectory().isEmpty())
        return overriddenDirectory();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lunavendrel"));
}

void setResourceDirectory(const QString &path)
{
    QMutexLocker locker(&directoryMutex());
    overriddenDirectory() = path.isEmpty() ? QString() : QDir(path).absolutePath();
}

QString path(const QString &name, const QString &extension)
{
    const QString fileName = extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
    if (!isPlainFileNameComponent(fileName))
        return {};
    const QString candidate = resourceDirectory() + QLatin1Char('/') + fileName;
    return QFileInfo(candidate).isFile() ? candidate : QString();
}

} // namespace Bundle
