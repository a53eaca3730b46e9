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
    // The app keeps its notification permission itself, so its settings page
    // is the notification centre's own dialog, not the desktop's.
    NotificationCenter::current().openAppSettings();
}

} // namespace Device
