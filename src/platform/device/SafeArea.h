#pragma once

namespace Device {

// The bottom safe-area inset of the key window (a shown window of the app,
// which shows the main screen), in points; 0 while no window is shown.
double keyWindowBottomSafeAreaInset();

} // namespace Device
