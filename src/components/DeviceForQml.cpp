/*
 * Forwards QML's questions and requests about the device to the functions of the Device namespace
 * and the byte formatter. It keeps no state of its own. The screen values are constant properties,
 * while the rest are calls made afresh each time.
 */
#include "components/DeviceForQml.h"

#include "components/ByteCountFormat.h"
#include "platform/device/PageAddresses.h"
#include "platform/device/ReviewRequest.h"
#include "platform/device/SafeArea.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/device/SystemOpen.h"

double DeviceForQml::screenWidth() const
{
    return Device::screenWidth();
}
double DeviceForQml::screenHeight() const
{
    return Device::screenHeight();
}
bool DeviceForQml::isSmallScreen() const
{
    return Device::isSmallScreen();
}
bool DeviceForQml::isCompactScreen() const
{
    return Device::isCompactScreen();
}
bool DeviceForQml::isMediumScreen() const
{
    return Device::isMediumScreen();
}
bool DeviceForQml::isLargeScreen() const
{
    return Device::isLargeScreen();
}

void DeviceForQml::openAppSettings() const
{
    Device::openAppSettings();
}

// Only http(s) pages are opened: a build setting that names anything else
// (a local file, a program's scheme) opens nothing.
void DeviceForQml::openSupportPage() const
{
    Device::openWebAddress(PageAddresses::supportPage());
}
void DeviceForQml::openLegalPage() const
{
    Device::openWebAddress(PageAddresses::legalPage());
}
double DeviceForQml::keyWindowBottomSafeAreaInset() const
{
    // This is a call without a change signal, so a binding that uses it is not evaluated again
    // when the inset changes.
    return Device::keyWindowBottomSafeAreaInset();
}
QString DeviceForQml::formatByteCount(qint64 count) const
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::formatByteCount(count);
}
