/*
 * Turns a touch position into a slider value.
 */
#include "components/SliderMapping.h"

float sliderValue(double x, double width, float lowerBound, float upperBound)
{
    double fraction = x / width;
    if (fraction > 1)
        fraction = 1;
    // Negated so that NaN, as from 0 / 0, also becomes 0.
    if (!(fraction >= 0))
        fraction = 0;
    return lowerBound + (upperBound - lowerBound) * static_cast<float>(fraction);
}
