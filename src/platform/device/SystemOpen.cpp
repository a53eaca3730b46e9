#include "platform/device/SystemOpen.h"

#include "platform/notifications/NotificationCenter.h"

#include <QDesktopServices>
#include <QUrl>

namespace Device {

void openURL(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return;
    QDesktopServices::openUrl(url);
}

void openAppSettings()
{
    // The app's page of the system settings is the notification centre's own
    // dialog, where the user turns the app's notifications on or off.
    NotificationCenter::current().openAppSettings();
}

} // namespace Device
