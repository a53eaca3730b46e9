#include "browser/DownloadPercentage.h"

#include <cstdio>

QString downloadPercentageText(double progress)
{
    // Wide enough for the largest double printed without decimals.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", progress * 100);
    return QString::fromLatin1(digits) + QLatin1Char('%');
}
