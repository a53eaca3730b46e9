#include "platform/device/SystemOpen.h"

#include "platform/DesktopEntry.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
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
    // The desktop's settings centre has a page per installed app.
    const QString settingsCentre = QStandardPaths::findExecutable(QStringLiteral("gnome-control-center"));
    if (settingsCentre.isEmpty())
        return;
    QProcess::startDetached(settingsCentre, {QStringLiteral("applications"), DesktopEntry::name});
}

} // namespace Device
