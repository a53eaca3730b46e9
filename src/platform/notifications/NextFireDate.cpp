#include "platform/notifications/NextFireDate.h"

#include <algorithm>

namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

int offsetAt(const QTimeZone &zone, qint64 secondsSinceEpoch)
{
    return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC));
}

// The first moment at which the zone's clocks read `time` on `date`, or, when
// they skip it, the moment they jump past it.
QDateTime firstMomentAt(QDate date, QTime time, const QTimeZone &zone)
{
    // The clock reading as if it were UTC; a moment shows that reading when
    // the zone's offset in force then equals reading minus moment.
    const qint64 reading = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    // Offsets in force a day before and after: any transition near the
    // reading lies between them.
    const int earlier = offsetAt(zone, reading - secondsPerDay);
    const int later = offsetAt(zone, reading + secondsPerDay);
    // A larger offset gives the earlier moment.
    for (const int offset : {std::max(earlier, later), std::min(earlier, later)}) {
        const qint64 moment = reading - offset;
        if (offsetAt(zone, moment) == offset)
            return QDateTime::fromSecsSinceEpoch(moment, Qt::UTC);
    }
    // Skipped: read with the old offset, the moment lies after the jump.
    const QDateTime pastTheJump = QDateTime::fromSecsSinceEpoch(reading - earlier, Qt::UTC);
    const QTimeZone::OffsetData jump = zone.previousTransition(pastTheJump.addSecs(1));
    return jump.atUtc.isValid() ? jump.atUtc.toUTC() : pastTheJump;
}

} // namespace

int calendarWeekday(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

std::optional<QDateTime> nextFireDate(const CalendarTrigger &trigger, const QDateTime &after, const QTimeZone &zone)
{
    if (!trigger.isValid() || !after.isValid() || !zone.isValid())
        return std::nullopt;
    const QTime time(trigger.hour, trigger.minute, trigger.second);
    QDate date = after.toTimeZone(zone).date();
    // A week and a day reach the next matching weekday from any moment.
    for (int day = 0; day <= 8; ++day, date = date.addDays(1)) {
        if (trigger.weekday && calendarWeekday(date) != *trigger.weekday)
            continue;
        const QDateTime fire = firstMomentAt(date, time, zone);
        if (fire > after)
            return fire;
    }
    return std::nullopt;
}
