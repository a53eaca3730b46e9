#pragma once

#include "library/RawValue.h"

#include <QList>
#include <QString>
#include <QStringList>

// A weekday of the bedtime reminder, in the order of the week as the
// reminder lists it (Sunday first). The raw value is the case name: it is the
// identifier of the day's notification request and the form the chosen days
// are stored in.
enum class Day { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

QString rawValue(Day day);

template<>
std::optional<Day> fromRawValue<Day>(const QString &rawValue);

namespace Days {

// The seven days, Sunday first.
const QList<Day> &allDays();
// Their raw values, the identifiers of the seven possible requests.
QStringList allIdentifiers();

// The calendar's weekday number: 1 is Sunday ... 7 Saturday (Qt's
// QDate::dayOfWeek counts Monday as 1).
int weekdayNumber(Day day);

} // namespace Days
