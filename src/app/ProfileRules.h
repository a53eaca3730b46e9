#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// The rules of the profile screen, apart from its view.
namespace ProfileRules {

// The bedtime reminder's time while none is stored: 22:00:00 on the day of
// `now` in the local time zone, in seconds since 1970; 0 when that day has no
// such time.
double defaultBedtimeReminderTime(const QDateTime &now);

// The value text of the "Bedtime Reminder" row: the stored time, or the
// default, as a time of day in the locale's short style.
QString bedtimeReminderText(std::optional<double> storedTime, const QDateTime &now, const QLocale &locale);

} // namespace ProfileRules
