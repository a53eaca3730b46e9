#include "browser/EaseInOut.h"

namespace {

// The inner control points, (0.42, 0) and (0.58, 1).
constexpr double controlX1 = 0.42;
constexpr double controlX2 = 0.58;
constexpr double controlY1 = 0.0;
constexpr double controlY2 = 1.0;

// One coordinate of the curve at the parameter s, its control points a and b.
double bezier(double a, double b, double s)
{
    const double r = 1.0 - s;
    return 3 * r * r * s * a + 3 * r * s * s * b + s * s * s;
}

} // namespace

double easeInOut(double progress)
{
    if (!(progress > 0))
        return 0;
    if (progress >= 1)
        return 1;
    // x grows strictly with s on this curve, so halving finds the parameter
    // whose x is the progress; 50 halvings are past double precision.
    double low = 0;
    double high = 1;
    for (int i = 0; i < 50; ++i) {
        const double middle = (low + high) / 2;
        (bezier(controlX1, controlX2, middle) < progress ? low : high) = middle;
    }
    return bezier(controlY1, controlY2, (low + high) / 2);
}
