#pragma once

#include <QString>

namespace Device {

// Opens a web address with the system; text that is not an absolute address
// is ignored. The outcome is not checked.
void openURL(const QString &address);

// Opens this app's page in the system settings when the desktop offers one.
void openAppSettings();

} // namespace Device
