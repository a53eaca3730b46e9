#pragma once

#include <QString>

#include <initializer_list>

class QFile;

// How the app reaches anything inside the data root: each folder from the
// root down is opened without following a link, and a link at any depth (or
// anything but a folder where a folder belongs) refuses the access. So a link
// planted in the data root never leads a write, a read or a removal outside
// it. Paths outside the data root (a cache folder, a file the user named) are
// the user's own choice and are taken as they are.
namespace DataRootFiles {

enum class Access {
    Write, // missing folders are made
    Read,
    Remove,
};

// Opens the folder (O_DIRECTORY) as the access needs it; -1 with the reason
// set on failure.
int openFolder(const QString &path, Access access, QString *reason);

// Opens a regular file for reading: a link in its place inside the data root,
// or a pipe or device anywhere, is refused. False with the reason set.
bool openForReading(QFile &file, const QString &path, QString *reason = nullptr);

// For a library that opens files by path (SQLite): makes the file's folders
// as a write does, and refuses when the file or one of its companions (the
// path with a suffix) is a link or not a regular file. False with the reason
// set.
bool isReachable(const QString &path, std::initializer_list<const char *> companionSuffixes, QString *reason);

// Removes the file, or the folder with everything in it. A link inside the
// folder is removed as a link, never followed; a link in the path's own
// place, or on the way to it, refuses the removal. False with the reason set.
bool remove(const QString &path, QString *reason);

} // namespace DataRootFiles
