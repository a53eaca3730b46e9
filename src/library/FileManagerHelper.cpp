#include "library/FileManagerHelper.h"

#include <QDir>
#include <QFileInfo>

void FileManagerHelper::createDirectoryIfNeeded(const QString &path)
{
    if (QFileInfo::exists(path))
        return;
    QDir().mkpath(path);
}
