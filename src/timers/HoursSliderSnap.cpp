/*
 * Plain arithmetic for the slider: three pickers on a 390-point screen give 600.
 */
#include "timers/HoursSliderSnap.h"

#include <cmath>

double snappedOffset(double offset)
{
    return std::round(offset / 20) * 20;
}

double hoursSliderContentWidth(double screenWidth, int pickerCount)
{
    return screenWidth - 30 + pickerCount * 80;
}
