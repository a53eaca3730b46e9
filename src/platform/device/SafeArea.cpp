#include "platform/device/SafeArea.h"

#include "platform/device/ScreenMetrics.h"

#include <QGuiApplication>

namespace Device {

double keyWindowBottomSafeAreaInset()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || !QGuiApplication::focusWindow())
        return 0;
    return mainScreen().bottomSafeAreaInset;
}

} // namespace Device
