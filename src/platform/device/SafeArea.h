#pragma once

namespace Device {

// The bottom safe-area inset of the key window (the focused window, which
// shows the main screen), in points; 0 while no window has the focus.
double keyWindowBottomSafeAreaInset();

} // namespace Device
