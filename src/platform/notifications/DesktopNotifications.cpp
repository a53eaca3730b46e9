/*
 * Shows notifications in two asynchronous steps: show asks for the server's capabilities, and
 * notify uses them to shape the body and the sound before sending Notify. The outcome reaches the
 * caller through done, with id 0 for a failure at either step. Clicks and closings come back
 * separately as D-Bus signals and are passed on by id.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "platform/DesktopEntry.h"
#include "platform/LogCategories.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// Runs `handle` with the reply once the call has been answered.
template<class Reply>
void whenAnswered(QObject *owner, const QDBusPendingCall &call, std::function<void(const Reply &)> handle)
{
    // The owner is both the watcher's parent and the connection's context, so if it is destroyed
    // before the answer, the handler never runs.
    auto *watcher = new QDBusPendingCallWatcher(call, owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [watcher, handle = std::move(handle)] {
        handle(Reply(*watcher));
        watcher->deleteLater();
    });
}

} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    // Naming the service makes the bus deliver only the server's own signals.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
}

void DesktopNotifications::show(const Shown &notification, std::function<void(uint id, bool playsSound)> done)
{
    if (!m_bus.isConnected()) {
        // Here done runs before show returns, unlike on the other paths, so a caller must be ready
        // for both. It is called without a check and must not be empty.
        done(0, false);
        return;
    }
    const auto call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    // The reply type is spelled out because it cannot be deduced from a lambda passed as a
    // std::function.
    whenAnswered<QDBusPendingReply<QStringList>>(
        this, m_bus.asyncCall(call), [this, notification, done](const QDBusPendingReply<QStringList> &reply) {
            if (reply.isError()) {
                qCDebug(lcNotifications) << "The notification server did not answer:" << reply.error().message();
                done(0, false);
            } else {
                notify(notification, reply.value(), done);
            }
        });
}

void DesktopNotifications::notify(const Shown &notification, const QStringList &capabilities,
                                  std::function<void(uint id, bool playsSound)> done)
{
    // A server that reads markup in the body is given the body as plain text.
    const QString body
        = capabilities.contains(QStringLiteral("body-markup")) ? notification.body.toHtmlEscaped() : notification.body;
    // The desktop entry gives the server the app's icon.
    QVariantMap hints{{QStringLiteral("desktop-entry"), DesktopEntry::name}};
    // Reported to the caller through done, so that it can tell whether the sound is left to the
    // server or still has to be played in another way.
    const bool playsSound = !notification.soundFile.isEmpty() && capabilities.contains(QStringLiteral("sound"));
    if (playsSound)
        hints.insert(QStringLiteral("sound-file"), notification.soundFile);

    auto call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The arguments follow the order and D-Bus types of Notify, hence the explicit uint and int.
    // Id 0 replaces no earlier notification, the empty string names no icon, and -1 leaves the
    // expiry time to the server. Actions come as pairs of key and label, here the key "default"
    // with an empty label.
    call << appName << uint(0) << QString() << notification.title << body
         << QStringList{QStringLiteral("default"), QString()} << hints << int(-1);
    whenAnswered<QDBusPendingReply<uint>>(
        this, m_bus.asyncCall(call), [done, playsSound](const QDBusPendingReply<uint> &reply) {
            if (reply.isError()) {
                qCDebug(lcNotifications) << "The notification was not shown:" << reply.error().message();
                done(0, false);
            } else {
                done(reply.value(), playsSound);
            }
        });
}

void DesktopNotifications::actionInvoked(uint id, const QString &actionKey)
{
    // Matches the one action key that notify sends; other keys are ignored.
    if (actionKey == QLatin1String("default"))
        emit defaultActionInvoked(id);
}

void DesktopNotifications::notificationClosed(uint id, uint)
{
    // The id is passed on unchecked and the reason is dropped, so a listener has to compare the id
    // with those it got from done.
    emit closed(id);
}
