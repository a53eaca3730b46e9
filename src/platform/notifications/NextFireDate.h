#pragma once

#include "platform/notifications/NotificationRequest.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <optional>

// The calendar's weekday number of a date: 1 is Sunday, 7 Saturday (QDate
// counts Monday as 1).
int calendarWeekday(QDate date);

// The first moment strictly after `after` at which the trigger fires in the
// zone. A local time that occurs twice (clocks set back) fires at its first
// occurrence only; a local time the clocks skip fires once, at the moment they
// jump past it. None for an invalid trigger.
std::optional<QDateTime> nextFireDate(const CalendarTrigger &trigger, const QDateTime &after, const QTimeZone &zone);
