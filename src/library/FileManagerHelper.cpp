#include "library/FileManagerHelper.h"

#include "platform/files/WholeFileWriter.h"

#include <QFileInfo>

void FileManagerHelper::createDirectoryIfNeeded(const QString &path)
{
    if (QFileInfo::exists(path))
        return;
    // Made as the file writer makes folders: never through a link.
    makeFolder(path);
}
