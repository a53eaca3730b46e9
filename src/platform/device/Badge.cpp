/*
 * Broadcasts the badge as a D-Bus signal whose two arguments are the app's URI and a map of
 * properties. A signal has no reply, so the caller does not learn whether a launcher took it.
 */
#include "platform/device/Badge.h"

#include "platform/DesktopEntry.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace Badge {

QString applicationUri()
{
    return QStringLiteral("application://") + DesktopEntry::fileName();
}

void setApplicationIconBadgeNumber(int number)
{
    QDBusMessage signal
        = QDBusMessage::createSignal(QStringLiteral("/com/canonical/unity/launcherentry/lunavendrel"),
                                     QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    // Zero and negative numbers hide the badge: 3 sends count 3 with count-visible true, 0 sends
    // count 0 with false.
    const QVariantMap properties{
        {QStringLiteral("count"), QVariant::fromValue(qint64(number))},
        {QStringLiteral("count-visible"), number > 0},
    };
    signal << applicationUri() << properties;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        bus.send(signal);
}

} // namespace Badge
