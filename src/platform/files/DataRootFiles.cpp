/*
 * Reaches files by walking down from the data root one folder at a time, each step relative to the
 * open descriptor of the folder before it, so a link on the way stops the walk. openFolder does
 * the walk and returns a descriptor its caller must close; openPlace pairs it with the last
 * component's name, and reading, checking and removing act on that pair. Paths outside the root
 * are opened in a single call. openFolder, isReachable and remove write their reason without
 * testing the pointer, so it must not be null there.
 */
#include "platform/files/DataRootFiles.h"

#include "platform/files/DataLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DataRootFiles {
namespace {

// A link in the folder's place fails with ELOOP or ENOTDIR and a plain file with ENOTDIR;
// openFolder turns both codes into the refusal sentence.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The cleaning works on the text alone: "/data/a/../b" becomes "/data/b" without a look at the
// disk. This settles ".." components before isInDataRoot compares prefixes.
QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString refusal(const QString &name, Access access)
{
    const QString done = access == Access::Write ? QStringLiteral("written")
        : access == Access::Read                 ? QStringLiteral("read")
                                                 : QStringLiteral("removed");
    return QStringLiteral("“%1” is a link or not a folder, and nothing is %2 through it").arg(name, done);
}

void closeQuietly(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// Opens the folder's child folder without following a link, making it when
// it is missing and the access writes. Sets errno and returns -1 on failure.
int openChildFolder(int folder, const QByteArray &name, Access access)
{
    const int child = ::openat(folder, name.constData(), folderFlags);
    if (child >= 0 || errno != ENOENT || access != Access::Write)
        return child;
    // EEXIST is no failure: the name appeared after the first open, and the second open decides
    // whether it is a folder or a link.
    if (::mkdirat(folder, name.constData(), 0777) != 0 && errno != EEXIST)
        return -1;
    return ::openat(folder, name.constData(), folderFlags);
}

bool isInDataRoot(const QString &absolutePath)
{
    // The slash added to the root keeps its neighbours out: with the root "/home/app",
    // "/home/app/x" is inside and "/home/apple" is not. The argument must already be absolute and
    // clean.
    const QString root = absoluteClean(DataLocations::root());
    return absolutePath == root || absolutePath.startsWith(root + QLatin1Char('/'));
}

// The folder and the name of the path's last component.
struct Place
{
    // Whoever called openPlace closes this; -1 means the folder could not be opened.
    int folder = -1;
    QByteArray name;
};

Place openPlace(const QString &path, Access access, QString *reason)
{
    const QFileInfo info(absoluteClean(path));
    return {openFolder(info.absolutePath(), access, reason), QFile::encodeName(info.fileName())};
}

// The names in the folder, read before anything in it changes.
QList<QByteArray> entryNames(int folder)
{
    QList<QByteArray> names;
    // Opens a descriptor of its own, because fdopendir takes over the one it is given and closedir
    // closes it, while the caller still needs the folder.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    // A folder that cannot be listed looks empty here; removeEntry then fails when it tries to
    // remove the folder with entries still in it.
    if (!entries) {
        closeQuietly(listing);
        return names;
    }
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(entries);
    return names;
}

// Removes the entry of the folder: a folder with everything in it, anything
// else (a link too) as it stands. Sets errno and returns false on failure.
bool removeEntry(int folder, const QByteArray &name)
{
    struct stat status
    {
    };
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (!S_ISDIR(status.st_mode))
        return ::unlinkat(folder, name.constData(), 0) == 0;
    // The flags refuse a link that took the folder's place after fstatat looked at it.
    const int child = ::openat(folder, name.constData(), folderFlags);
    if (child < 0)
        return false;
    bool isEmptied = true;
    int firstError = 0;
    for (const QByteArray &entry : entryNames(child)) {
        // removeEntry stands first in the condition so that it runs for each entry even after a
        // failure. The first error is kept aside because later calls, close among them, may
        // overwrite errno.
        if (!removeEntry(child, entry) && isEmptied) {
            isEmptied = false;
            firstError = errno;
        }
    }
    ::close(child);
    if (!isEmptied) {
        errno = firstError;
        return false;
    }
    return ::unlinkat(folder, name.constData(), AT_REMOVEDIR) == 0;
}

} // namespace

int openFolder(const QString &path, Access access, QString *reason)
{
    const QString folder = absoluteClean(path);
    const QString root = absoluteClean(DataLocations::root());
    const bool isInRoot = isInDataRoot(folder);
    const QString base = isInRoot ? root : folder;
    // Only the path down to the base is made here; folders below the root are made one by one in
    // openChildFolder.
    if (access == Access::Write && !QDir().mkpath(base)) {
        *reason = QStringLiteral("its folder cannot be made");
        return -1;
    }
    // Without O_NOFOLLOW, since the root itself, or a folder outside it, may be reached through a
    // link.
    int fd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *reason = qt_error_string(errno);
        return -1;
    }
    if (!isInRoot)
        return fd;
    // With the root "/d" and the folder "/d/a/b" the steps are "a" and "b". For the root itself
    // the relative path is ".", which is skipped, and the root's own descriptor is returned.
    for (const QString &name : QDir(root).relativeFilePath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (name == QStringLiteral("."))
            continue;
        const int child = openChildFolder(fd, QFile::encodeName(name), access);
        // Saved before close can change errno. The parent is closed whether or not the child
        // opened, so one descriptor at most is left.
        const int error = errno;
        ::close(fd);
        if (child < 0) {
            *reason = error == ELOOP || error == ENOTDIR ? refusal(name, access) : qt_error_string(error);
            return -1;
        }
        fd = child;
    }
    return fd;
}

bool openForReading(QFile &file, const QString &path, QString *reason)
{
    QString why;
    const Place place = openPlace(path, Access::Read, &why);
    int fd = -1;
    if (place.folder >= 0) {
        // Not blocking: a pipe in the file's place must not hold the app.
        const int noLink = isInDataRoot(absoluteClean(path)) ? O_NOFOLLOW : 0;
        fd = ::openat(place.folder, place.name.constData(), O_RDONLY | noLink | O_NONBLOCK | O_CLOEXEC);
        struct stat status
        {
        };
        // The type is checked on the open descriptor, not on the path, so the file checked is the
        // file read. F_SETFL with 0 takes O_NONBLOCK off again. Once file.open succeeds the QFile
        // owns the descriptor, and fd becomes -1 so that closeQuietly leaves it open.
        if (fd < 0)
            why = errno == ELOOP ? refusal(QFile::decodeName(place.name), Access::Read) : qt_error_string(errno);
        else if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
            why = QStringLiteral("it is not a regular file");
        else if (::fcntl(fd, F_SETFL, 0) == 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            fd = -1;
        else
            why = file.errorString();
        closeQuietly(fd);
        closeQuietly(place.folder);
    }
    // The result is read from the QFile itself, so the caller must hand it over closed.
    if (!file.isOpen() && reason)
        *reason = why;
    return file.isOpen();
}

bool isReachable(const QString &path, std::initializer_list<const char *> companionSuffixes, QString *reason)
{
    const Place place = openPlace(path, Access::Write, reason);
    if (place.folder < 0)
        return false;
    bool isPlain = true;
    for (const char *suffix : companionSuffixes) {
        const QByteArray name = place.name + suffix;
        struct stat status
        {
        };
        // An empty suffix checks the file itself. A name that does not exist passes, as the
        // library may still create it.
        if (::fstatat(place.folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode)) {
            *reason = QStringLiteral("“%1” is a link or not a file, and nothing is written through it")
                          .arg(QFile::decodeName(name));
            isPlain = false;
            break;
        }
    }
    ::close(place.folder);
    return isPlain;
}

bool remove(const QString &path, QString *reason)
{
    const Place place = openPlace(path, Access::Remove, reason);
    if (place.folder < 0)
        return false;
    struct stat status
    {
    };
    bool isRemoved = false;
    // A target that is already gone counts as a failure, with the system's error as the reason.
    // The link test below holds outside the data root too.
    if (::fstatat(place.folder, place.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        *reason = qt_error_string(errno);
    else if (S_ISLNK(status.st_mode))
        *reason
            = QStringLiteral("“%1” is a link, and nothing is removed through it").arg(QFile::decodeName(place.name));
    else if (!(isRemoved = removeEntry(place.folder, place.name)))
        *reason = qt_error_string(errno);
    ::close(place.folder);
    return isRemoved;
}

} // namespace DataRootFiles
