#include "platform/device/SafeArea.h"

#include "platform/device/ScreenMetrics.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace Device {

// A desktop's key window is a shown window of the app, not the one with the
// keyboard: focus comes and goes with the desktop, and a view's padding must
// not depend on whether the window had it when the view was made.
double keyWindowBottomSafeAreaInset()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 0;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const bool isAnyShown
        = std::any_of(windows.cbegin(), windows.cend(), [](const QWindow *window) { return window->isVisible(); });
    return isAnyShown ? mainScreen().bottomSafeAreaInset : 0;
}

} // namespace Device
