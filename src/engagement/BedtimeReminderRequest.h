#pragma once

#include "engagement/Day.h"
#include "platform/notifications/NotificationRequest.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace BedtimeReminderRequest {

// The locale's identifier in the form language-territory ("en-US", "en-GB").
QString localeIdentifier(const QLocale &locale);

// "favorite" for the identifier "en-US" exactly, "favourite" for any other.
QString body(const QString &localeIdentifier);

// The weekly request of the day at the hour and minute that the time has in
// the zone, second 0, repeating in floating local time.
NotificationRequest make(Day day, const QDateTime &time, const QTimeZone &timeZone, const QString &localeIdentifier);

} // namespace BedtimeReminderRequest
