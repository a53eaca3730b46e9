/*
 * Turns a bedtime in seconds since 1970 into local time text, with a default when none is stored.
 */
#include "app/ProfileRules.h"

#include "components/ShortTimeFormat.h"

namespace ProfileRules {

double defaultBedtimeReminderTime(const QDateTime &now)
{
    const QDateTime bedtime(now.toLocalTime().date(), QTime(22, 0, 0), Qt::LocalTime);
    return bedtime.isValid() ? double(bedtime.toSecsSinceEpoch()) : 0;
}

QString bedtimeReminderText(std::optional<double> storedTime, const QDateTime &now, const QLocale &locale)
{
    const double seconds = storedTime.value_or(defaultBedtimeReminderTime(now));
    // Scaled before the cast, so a fraction survives: 0.5 s becomes 500 ms, not 0.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000), Qt::LocalTime);
    return shortTimeText(moment.time(), locale);
}

} // namespace ProfileRules
