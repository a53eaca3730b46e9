#pragma once

#include <QString>

namespace Device {

// Opens a web address with the system; text that is not an absolute address
// is ignored. The outcome is not checked.
void openURL(const QString &address);

// Opens the app's settings page: the notification centre's dialog where the
// user turns the app's notifications on or off.
void openAppSettings();

} // namespace Device
