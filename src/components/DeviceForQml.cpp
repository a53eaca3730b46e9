#include "components/DeviceValues.h"

#include "components/ByteCountFormat.h"
#include "platform/device/SafeArea.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/device/SystemOpen.h"

double DeviceValues::screenWidth() const { return Device::screenWidth(); }
double DeviceValues::screenHeight() const { return Device::screenHeight(); }
bool DeviceValues::isSmallScreen() const { return Device::isSmallScreen(); }
bool DeviceValues::isCompactScreen() const { return Device::isCompactScreen(); }
bool DeviceValues::isMediumScreen() const { return Device::isMediumScreen(); }
bool DeviceValues::isLargeScreen() const { return Device::isLargeScreen(); }

void DeviceValues::openURL(const QString &address) const { Device::openURL(address); }
void DeviceValues::openAppSettings() const { Device::openAppSettings(); }
double DeviceValues::keyWindowBottomSafeAreaInset() const { return Device::keyWindowBottomSafeAreaInset(); }
QString DeviceValues::formatByteCount(qint64 count) const { return ::formatByteCount(count); }
