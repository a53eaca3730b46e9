#include "app/InstanceLock.h"

#include "platform/files/DataLocations.h"

#include <QCryptographicHash>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The running app may be busy for a moment (its first launch copies the
// built-in sounds on the main thread); one that does not answer by then is hung.
constexpr int activationTimeoutMs = 5000;

// Asks the app that runs the data root to come forward.
bool activateRunningApp(const QString &dataRoot)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(InstanceLock::serviceName(dataRoot),
                                                       QString::fromLatin1(InstanceLock::objectPath),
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

} // namespace

QString InstanceLock::lockFile()
{
    return DataLocations::libraryDirectory() + QStringLiteral("/Lunavendrel.lock");
}

QString InstanceLock::serviceName(const QString &dataRoot)
{
    // The same folder by any path gives the same name; a digest keeps every
    // character of the path out of the name.
    const QString canonical = QFileInfo(dataRoot).canonicalFilePath();
    const QByteArray digest = QCryptographicHash::hash((canonical.isEmpty() ? QDir(dataRoot).absolutePath() : canonical).toUtf8(),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(32);
    return QStringLiteral("org.lunavendrel.Lunavendrel.d") + QString::fromLatin1(digest);
}

InstanceLock::InstanceLock(QObject *parent)
    : QObject(parent)
{
}

InstanceLock::~InstanceLock() = default;

InstanceLock::Outcome InstanceLock::acquire(QString *error)
{
    const QString library = DataLocations::libraryDirectory();
    if (!QDir().mkpath(library)) {
        *error = QStringLiteral("The data folder “%1” cannot be locked: its Library folder cannot be made.")
                     .arg(QDir::toNativeSeparators(DataLocations::root()));
        return Outcome::Unlocked;
    }
    auto lock = std::make_unique<QLockFile>(lockFile());
    // Held for the whole run: only a lock whose process is gone is stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return Outcome::Locked;
    }
    // A lock left behind in a folder that cannot be written any more cannot
    // be taken over; saying so beats blaming an app that does not run.
    if (const QString reason = unwritableReason(library); !reason.isEmpty()) {
        *error = QStringLiteral("The data folder “%1” cannot be written: %2.")
                     .arg(QDir::toNativeSeparators(DataLocations::root()), reason);
        return Outcome::Unlocked;
    }
    if (lock->error() != QLockFile::LockFailedError) {
        *error = QStringLiteral("The data folder “%1” cannot be locked.").arg(QDir::toNativeSeparators(DataLocations::root()));
        return Outcome::Unlocked;
    }
    if (activateRunningApp(DataLocations::root()))
        return Outcome::Activated;
    *error = QStringLiteral("The data folder “%1” is in use by another Lunavendrel.")
                 .arg(QDir::toNativeSeparators(DataLocations::root()));
    return Outcome::InUse;
}

void InstanceLock::release()
{
    m_lock.reset();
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
