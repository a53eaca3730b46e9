#pragma once

#include <QString>

// Folder operations on the device's file system.
class FileManagerHelper
{
public:
    // Creates the folder at the full path, with every missing parent, when
    // nothing exists there. A failure is dropped: the caller's later write
    // fails on its own.
    static void createDirectoryIfNeeded(const QString &path);
};
