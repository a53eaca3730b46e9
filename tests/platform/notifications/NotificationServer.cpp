/*
 * Starts a dbus-daemon for the test and serves a recording notification service on it. A test
 * passes the address from PrivateBus to NotificationServer, the app's calls then fill the shown
 * list, and invokeAction() sends the user's answer back as a signal.
 */
#include "NotificationServer.h"

#include <QDBusMessage>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

PrivateBus::PrivateBus()
{
    // With --nofork the daemon stays this object's child, so the destructor can end it. Its first
    // output line is the address.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10'000))
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

NotificationServer::NotificationServer(const QString &busAddress)
    : m_bus(QDBusConnection::connectToBus(busAddress, QStringLiteral("notification server")))
{
    // The object is registered before the name, so a client that sees the name also finds the
    // object.
    m_isServing = m_bus.isConnected() && m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots)
        && m_bus.registerService(service);
}

NotificationServer::~NotificationServer()
{
    m_bus.unregisterService(service);
    m_bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(m_bus.name());
}

void NotificationServer::invokeAction(uint id, const QString &actionKey)
{
    auto signal = QDBusMessage::createSignal(path, service, QStringLiteral("ActionInvoked"));
    signal << id << actionKey;
    m_bus.send(signal);
}

QStringList NotificationServer::GetCapabilities()
{
    return capabilities;
}

uint NotificationServer::Notify(const QString &appName, uint, const QString &, const QString &summary,
                                const QString &body, const QStringList &actions, const QVariantMap &hints, int)
{
    shown.append({appName, summary, body, actions, hints});
    // Ids count from 1, so notification id is shown[id - 1].
    return uint(shown.size());
}

void NotificationServer::CloseNotification(uint) { }
