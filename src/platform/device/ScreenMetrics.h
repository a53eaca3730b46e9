#pragma once

#include "platform/device/DeviceProfile.h"

// The main screen's size and the screen-size classes that views switch on.
// Each value is computed once, on first use, and never changes afterwards.
namespace Device {

// Chooses the main screen. Only a call before the first read of a value below
// has an effect; until then the main screen is DeviceProfile::standard().
void setMainScreen(const DeviceProfile &profile);
DeviceProfile mainScreen();

double screenWidth();
double screenHeight();
double screenLongestSide();
UserInterfaceIdiom deviceIdiom();
bool isSmallScreen();
bool isCompactScreen();
bool isMediumScreen();
bool isLargeScreen();

// The classes are exact lengths of the longest side, for phones only; a
// screen may be in none of them.
struct ScreenClasses
{
    bool isSmall = false;
    bool isCompact = false;
    bool isMedium = false;
    bool isLarge = false;
};
ScreenClasses screenClasses(UserInterfaceIdiom idiom, double longestSide);

} // namespace Device
