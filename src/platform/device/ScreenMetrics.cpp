/*
 * Keeps the chosen main screen under a mutex and derives the size, idiom and class from it once,
 * in a static that the getters share. The first getter call freezes those values. mainScreen()
 * returns the current choice instead, so after a later setMainScreen the two can differ.
 */
#include "platform/device/ScreenMetrics.h"

#include <QMutex>

#include <algorithm>
#include <initializer_list>

namespace Device {
namespace {

QMutex mainScreenMutex;
// Runs during static initialisation; it can rely on the profile table because that is a
// function-local static, built on the first call.
DeviceProfile chosenMainScreen = DeviceProfile::standard();

struct ScreenValues
{
    double width;
    double height;
    double longestSide;
    UserInterfaceIdiom idiom;
    ScreenClasses classes;
};

// A function-local static is initialised exactly once, also when the first
// reads race on several threads.
const ScreenValues &values()
{
    static const ScreenValues computed = [] {
        // A copy taken under the mutex, so all the fields come from one profile even if another
        // thread calls setMainScreen meanwhile.
        const DeviceProfile screen = mainScreen();
        const double longest = std::max(screen.width, screen.height);
        return ScreenValues{screen.width, screen.height, longest, screen.idiom, screenClasses(screen.idiom, longest)};
    }();
    return computed;
}

bool isOneOf(double length, std::initializer_list<double> lengths)
{
    return std::find(lengths.begin(), lengths.end(), length) != lengths.end();
}

} // namespace

void setMainScreen(const DeviceProfile &profile)
{
    const QMutexLocker lock(&mainScreenMutex);
    chosenMainScreen = profile;
}

DeviceProfile mainScreen()
{
    const QMutexLocker lock(&mainScreenMutex);
    return chosenMainScreen;
}

ScreenClasses screenClasses(UserInterfaceIdiom idiom, double longestSide)
{
    if (idiom != UserInterfaceIdiom::phone)
        return {};
    // Whole numbers of this size are exact in a double, so == is reliable here. The lengths do not
    // overlap, so at most one flag is set: 932 is large only, 900 is in no class.
    return {longestSide == 667, longestSide == 812, isOneOf(longestSide, {874, 852, 844}),
            isOneOf(longestSide, {956, 932, 926, 912, 896})};
}

double screenWidth()
{
    return values().width;
}
double screenHeight()
{
    return values().height;
}
double screenLongestSide()
{
    return values().longestSide;
}
UserInterfaceIdiom deviceIdiom()
{
    return values().idiom;
}
bool isSmallScreen()
{
    return values().classes.isSmall;
}
bool isCompactScreen()
{
    return values().classes.isCompact;
}
bool isMediumScreen()
{
    return values().classes.isMedium;
}
bool isLargeScreen()
{
    return values().classes.isLarge;
}

} // namespace Device
