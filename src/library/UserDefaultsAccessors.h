#pragma once

#include <optional>

// Read accessors of the settings that the sound library owns. Each reads the
// standard store at every call.
namespace UserDefaults {

// "isHapticTouchEnabled": true when missing or stored with another type.
bool isHapticTouchEnabled();

// "lastSoundsUpdateDate", seconds since 1970: no value when missing or stored
// with another type.
std::optional<double> lastSoundsUpdateDate();

// "isFirstLaunch": true when missing or stored with another type.
bool isFirstLaunch();

} // namespace UserDefaults
