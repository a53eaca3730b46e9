#include "timers/FadeDurationLabel.h"

#include <cstdio>

namespace {

// Qt's number formatting rounds halves away from zero; the label follows C.
QString wholeNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return QString::fromLatin1(text);
}

} // namespace

QString fadeDurationLabel(float seconds)
{
    if (seconds == 0)
        return QStringLiteral("None");
    if (seconds < 60)
        return wholeNumber(double(seconds)) + QStringLiteral(" seconds");
    if (seconds == 60)
        return QStringLiteral("1 minute");
    return wholeNumber(double(seconds / 60)) + QStringLiteral(" minutes");
}
