#include "timers/FadeDurationLabel.h"

#include <QCoreApplication>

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
        return QCoreApplication::translate("FadeDurationLabel", "None");
    if (seconds < 60)
        return QCoreApplication::translate("FadeDurationLabel", "%1 seconds").arg(wholeNumber(double(seconds)));
    if (seconds == 60)
        return QCoreApplication::translate("FadeDurationLabel", "1 minute");
    return QCoreApplication::translate("FadeDurationLabel", "%1 minutes").arg(wholeNumber(double(seconds / 60)));
}
