/*
 * Replaces a file by filling a temporary one in the same folder and renaming it over the target.
 * The order is open, any number of writes, then commit. A failed step goes through fail, which
 * keeps the first error and cancels, so the steps after it fail as well. A non-empty
 * m_temporaryName marks a file that cancel still has to delete.
 */
#include "platform/files/WholeFileWriter.h"

#include "platform/console/Console.h"
#include "platform/files/DataRootFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Resets the descriptor, so that a second cancel, such as the destructor's, does not close a
// number that by then belongs to another file.
void closeQuietly(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// New files are named after the file and the process that writes them.
QByteArray partialPrefix(const QByteArray &fileName)
{
    return fileName + ".partial-";
}

// Removes the new files of this file that a process which is gone left
// behind (it was killed while writing). Those of a running process stay.
void removeLeftovers(int folder, const QByteArray &fileName)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    const QByteArray prefix = partialPrefix(fileName);
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        bool isNumber = false;
        // The prefix is followed by the process id, a dash and a random hex number:
        // "a.json.partial-412-9f3c" gives 412.
        const pid_t writer = pid_t(name.mid(prefix.size()).split('-').constFirst().toLongLong(&isNumber));
        // Signal 0 sends nothing and only asks whether the process exists; ESRCH says it does not,
        // while EPERM would mean it runs under another user. Zero and negative ids are left out
        // because kill takes them as process groups.
        if (isNumber && writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH)
            ::unlinkat(folder, name.constData(), 0);
    }
    ::closedir(entries);
}

} // namespace

WholeFileWriter::WholeFileWriter(QString path)
    : m_path(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
{
}

WholeFileWriter::~WholeFileWriter()
{
    cancel();
    closeQuietly(m_folder);
}

bool WholeFileWriter::open()
{
    QString reason;
    m_folder = DataRootFiles::openFolder(QFileInfo(m_path).absolutePath(), DataRootFiles::Access::Write, &reason);
    if (m_folder < 0)
        return fail(reason);

    m_fileName = QFile::encodeName(QFileInfo(m_path).fileName());
    removeLeftovers(m_folder, m_fileName);
    for (int attempt = 0; attempt < 16 && m_file < 0; ++attempt) {
        m_temporaryName = partialPrefix(m_fileName) + QByteArray::number(qint64(::getpid())) + '-'
            + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        // O_EXCL fails with EEXIST when the name is taken, and only then is another random name
        // tried.
        m_file = ::openat(m_folder, m_temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0666);
        if (m_file < 0 && errno != EEXIST)
            break;
    }
    if (m_file < 0) {
        const int error = errno;
        // Cleared so that cancel does not unlink a name this writer did not create.
        m_temporaryName.clear();
        return failWithErrno(error);
    }
    return true;
}

bool WholeFileWriter::write(QByteArrayView bytes)
{
    if (m_file < 0)
        return fail(QStringLiteral("it is not open"));
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    // One call may take only part of the bytes: when 4096 of 10000 are taken, the next round
    // starts 4096 further on with 5904 left.
    while (left > 0) {
        const ssize_t written = ::write(m_file, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return failWithErrno(errno);
        // Going on after a zero would loop without progress, so it counts as a full disk.
        if (written == 0)
            return failWithErrno(ENOSPC);
        data += written;
        left -= written;
    }
    return true;
}

bool WholeFileWriter::commit()
{
    if (m_file < 0)
        return m_error.isEmpty() ? fail(QStringLiteral("it is not open")) : false;
    struct stat existing
    {
    };
    // The mode is set before the rename, so the target does not appear with other permissions
    // first. A missing target or a link leaves the new file's mode alone.
    if (::fstatat(m_folder, m_fileName.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(m_file, existing.st_mode & 07777);
    // A disk that fills while the kernel writes the cached pages reports it
    // here, and so does close on network file systems.
    if (::fsync(m_file) != 0)
        return failWithErrno(errno);
    const int file = m_file;
    // Cleared before close, because the descriptor must not be closed a second time by cancel when
    // close reports an error.
    m_file = -1;
    if (::close(file) != 0)
        return failWithErrno(errno);
    // Both names are relative to the folder opened earlier, so the rename stays within one folder
    // even if its path has changed since.
    if (::renameat(m_folder, m_temporaryName.constData(), m_folder, m_fileName.constData()) != 0)
        return failWithErrno(errno);
    m_temporaryName.clear();
    // The rename itself reaches the disk with the folder; some file systems
    // cannot sync a folder, and the file is whole either way.
    ::fsync(m_folder);
    return true;
}

void WholeFileWriter::cancel()
{
    closeQuietly(m_file);
    if (!m_temporaryName.isEmpty() && m_folder >= 0)
        ::unlinkat(m_folder, m_temporaryName.constData(), 0);
    m_temporaryName.clear();
}

bool WholeFileWriter::fail(const QString &reason)
{
    // A later failure does not replace the first reason, which is the one that explains the
    // others.
    if (m_error.isEmpty())
        m_error = QStringLiteral("“%1” cannot be written: %2.").arg(QDir::toNativeSeparators(m_path), reason);
    cancel();
    return false;
}

bool WholeFileWriter::failWithErrno(int error)
{
    return fail(qt_error_string(error));
}

bool writeWholeFile(const QString &path, QByteArrayView contents, QString *error)
{
    WholeFileWriter writer(path);
    if (writer.open() && writer.write(contents) && writer.commit())
        return true;
    Console::printError(writer.errorString());
    if (error)
        *error = writer.errorString();
    return false;
}

bool makeFolder(const QString &path, QString *error)
{
    QString reason;
    int fd = DataRootFiles::openFolder(path, DataRootFiles::Access::Write, &reason);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("The folder “%1” cannot be made: %2.").arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    closeQuietly(fd);
    return true;
}
