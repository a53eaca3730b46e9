/*
 * Works out where a key takes a slider or a wheel from the values passed in, keeping no state. The
 * caller applies the result, after checking for the value that means the key is no step.
 */
#include "components/KeySteps.h"

#include <algorithm>
#include <limits>

double KeySteps::sliderValue(double value, double lower, double upper, int key)
{
    // On a range of 0 to 100 an arrow moves by 5 and a page key by 25.
    const double range = upper - lower;
    double next = value;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        next = value - range / 20;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        next = value + range / 20;
        break;
    case Qt::Key_PageDown:
        next = value - range / 4;
        break;
    case Qt::Key_PageUp:
        next = value + range / 4;
        break;
    case Qt::Key_Home:
        next = lower;
        break;
    case Qt::Key_End:
        next = upper;
        break;
    default:
        // Any number could be a valid slider value, so only NaN can mean "no step"; test it with
        // isnan, as NaN equals nothing.
        return std::numeric_limits<double>::quiet_NaN();
    }
    // From 98 on a range of 0 to 100, Right gives 103 and ends at 100. The lower bound must not
    // exceed the upper.
    return std::clamp(next, lower, upper);
}

int KeySteps::wheelRow(int row, int count, bool wraps, int key)
{
    // An empty wheel has no row to go to, and the remainder below would divide by zero.
    if (count <= 0)
        return -1;
    int next = row;
    switch (key) {
    case Qt::Key_Up:
        next = row + 1;
        break;
    case Qt::Key_Down:
        next = row - 1;
        break;
    case Qt::Key_PageUp:
        next = row + 5;
        break;
    case Qt::Key_PageDown:
        next = row - 5;
        break;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    default:
        return -1;
    }
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: with 12 rows, Down from row 0 gives -1, then 11, and Page Up from row
    // 10 gives 15, then 3. With 3 rows, Page Down from row 0 gives -5, -2, then 1.
    return wraps ? ((next % count) + count) % count : std::clamp(next, 0, count - 1);
}
