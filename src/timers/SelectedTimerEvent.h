#pragma once

#include <QString>
#include <QVariantMap>

class SleepTimer;

// The event sent when the user taps a timer's switch.
inline const QString selectedTimerEvent = QStringLiteral("Selected Timer");

// Its properties: "Type" (the stored text, empty when unset), the two
// durations as numbers, and "Date" as the text "nil" or
// "Optional(yyyy-MM-dd HH:mm:ss +0000)" in UTC.
QVariantMap selectedTimerProperties(const SleepTimer &timer);
