#pragma once

#include <QString>

namespace Device {

// Opens a web address with the system; text that is not an absolute address
// is ignored. The outcome is not checked.
void openURL(const QString &address);

// Opens this app's settings: the notification centre's dialog, where the
// user allows or stops the app's notifications.
void openAppSettings();

} // namespace Device
