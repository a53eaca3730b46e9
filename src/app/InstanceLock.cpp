#include "app/InstanceLock.h"

#include "platform/files/DataLocations.h"
#include "platform/files/DataRootFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char lockFileName[] = "Lunavendrel.lock";

// The running app may be busy for a moment (its first launch copies the
// built-in sounds on the main thread); one that does not answer by then is hung.
constexpr int activationTimeoutMs = 5000;
// A running app answers on the bus from its first frame on: a launch at the
// same moment waits this long for it.
constexpr int publishTimeoutMs = 8000;

// Waits until the bus name has an owner, or the time is up.
bool waitForService(QDBusConnection &bus, const QString &name)
{
    QDBusServiceWatcher watcher(name, bus, QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(publishTimeoutMs, &loop, &QEventLoop::quit);
    // Asked after the watch starts, so a name that comes in between is seen.
    if (bus.interface()->isServiceRegistered(name))
        return true;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return bus.interface()->isServiceRegistered(name);
}

// Asks the app that runs the data root to come forward.
bool activateRunningApp(const QString &dataRoot)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = InstanceLock::serviceName(dataRoot);
    if (!bus.isConnected() || !waitForService(bus, name))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(name, QString::fromLatin1(InstanceLock::objectPath),
                                                       QStringLiteral("org.lunavendrel.Lunavendrel.Instance"),
                                                       QStringLiteral("Activate"));
    call.setAutoStartService(false);
    return bus.call(call, QDBus::Block, activationTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

// Why nothing can be written in the folder; empty when something can.
QString unwritableReason(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.write-check-XXXXXX"));
    return probe.open() ? QString() : probe.errorString();
}

// Opens the lock file, without following a link, and locks it. The app that
// ends removes the file while it still holds the lock, so a lock taken on a
// file that has gone from its place meanwhile is let go and taken anew.
// Returns the open file, or -1 with errno set (EWOULDBLOCK: another process
// holds it).
int lockTheFile(int folder, const char *name)
{
    for (;;) {
        const int fd = ::openat(folder, name, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        struct stat opened
        {
        };
        struct stat inPlace
        {
        };
        if (::fstat(fd, &opened) == 0 && ::fstatat(folder, name, &inPlace, AT_SYMLINK_NOFOLLOW) == 0
            && opened.st_dev == inPlace.st_dev && opened.st_ino == inPlace.st_ino)
            return fd;
        ::close(fd);
    }
}

} // namespace

QString InstanceLock::lockFile()
{
    return DataLocations::libraryDirectory() + QLatin1Char('/') + QLatin1String(lockFileName);
}

QString InstanceLock::serviceName(const QString &dataRoot)
{
    // The same folder by any path gives the same name; a digest keeps every
    // character of the path out of the name.
    const QString canonical = QFileInfo(dataRoot).canonicalFilePath();
    const QByteArray digest
        = QCryptographicHash::hash((canonical.isEmpty() ? QDir(dataRoot).absolutePath() : canonical).toUtf8(),
                                   QCryptographicHash::Sha256)
              .toHex()
              .left(32);
    return QStringLiteral("org.lunavendrel.Lunavendrel.d") + QString::fromLatin1(digest);
}

InstanceLock::InstanceLock(QObject *parent)
    : QObject(parent)
{
}

InstanceLock::~InstanceLock()
{
    release();
}

InstanceLock::Outcome InstanceLock::acquire(QString *error)
{
    const QString root = QDir::toNativeSeparators(DataLocations::root());
    const QString library = DataLocations::libraryDirectory();
    QString reason;
    const int folder = DataRootFiles::openFolder(library, DataRootFiles::Access::Write, &reason);
    if (folder < 0) {
        *error = QStringLiteral("The data folder “%1” cannot be locked: %2.").arg(root, reason);
        return Outcome::Refused;
    }
    // The system holds the lock for the process and lets it go when the
    // process ends however it ends, so a lock is never stale and a kill never
    // blocks the next launch.
    const int fd = lockTheFile(folder, lockFileName);
    const int lockError = errno;
    if (fd >= 0) {
        m_lockFile = fd;
        m_lockPath = QFile::encodeName(lockFile());
        // Who holds it, in the form of QLockFile, which earlier versions read;
        // the lock holds without it.
        const QByteArray holder = QByteArray::number(qint64(::getpid())) + '\n'
            + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
        [[maybe_unused]] const bool isNamed
            = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, holder.constData(), size_t(holder.size()), 0) == holder.size();
        // The take-over helper of earlier versions, which a kill could leave.
        ::unlinkat(folder, (QByteArray(lockFileName) + ".rmlock").constData(), 0);
        ::close(folder);
        return Outcome::Locked;
    }
    ::close(folder);
    if (lockError != EWOULDBLOCK) {
        // A folder that cannot be written any more: saying so beats blaming
        // an app that does not run.
        if (const QString unwritable = unwritableReason(library); !unwritable.isEmpty()) {
            *error = QStringLiteral("The data folder “%1” cannot be written: %2.").arg(root, unwritable);
            return Outcome::Refused;
        }
        *error = QStringLiteral("The data folder “%1” cannot be locked: %2.").arg(root, qt_error_string(lockError));
        return Outcome::Refused;
    }
    if (activateRunningApp(DataLocations::root()))
        return Outcome::Activated;
    *error = QStringLiteral("The data folder “%1” is in use by another Lunavendrel.").arg(root);
    return Outcome::InUse;
}

void InstanceLock::release()
{
    if (m_lockFile < 0)
        return;
    // Removed while still held: a launch that opened it meanwhile sees it gone
    // and locks a new one.
    ::unlink(m_lockPath.constData());
    ::close(m_lockFile);
    m_lockFile = -1;
}

bool InstanceLock::publish(const QDBusConnection &bus, std::function<void()> activate)
{
    m_activate = std::move(activate);
    QDBusConnection connection = bus;
    if (!connection.isConnected())
        return false;
    return connection.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportScriptableSlots)
        && connection.registerService(serviceName(DataLocations::root()));
}

void InstanceLock::Activate()
{
    if (m_activate)
        m_activate();
}
