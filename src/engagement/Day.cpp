/*
 * Maps weekdays to names and numbers and names back to weekdays, with one ordered array behind the
 * lookup and both lists.
 */
#include "engagement/Day.h"

namespace {

// A new case has to be added here too, or the lookup and the lists miss it.
constexpr Day allCases[]
    = {Day::Sunday, Day::Monday, Day::Tuesday, Day::Wednesday, Day::Thursday, Day::Friday, Day::Saturday};

} // namespace

QString rawValue(Day day)
{
    switch (day) {
    case Day::Sunday:
        return QStringLiteral("Sunday");
    case Day::Monday:
        return QStringLiteral("Monday");
    case Day::Tuesday:
        return QStringLiteral("Tuesday");
    case Day::Wednesday:
        return QStringLiteral("Wednesday");
    case Day::Thursday:
        return QStringLiteral("Thursday");
    case Day::Friday:
        return QStringLiteral("Friday");
    case Day::Saturday:
        return QStringLiteral("Saturday");
    }
    // Reached only by a value outside the named cases, which gives a null string.
    return {};
}

template<>
std::optional<Day> fromRawValue<Day>(const QString &rawValue)
{
    return caseWithRawValue(rawValue, allCases);
}

namespace Days {

const QList<Day> &allDays()
{
    static const QList<Day> days(std::begin(allCases), std::end(allCases));
    return days;
}

QStringList allIdentifiers()
{
    QStringList identifiers;
    for (Day day : allDays())
        identifiers.append(rawValue(day));
    return identifiers;
}

int weekdayNumber(Day day)
{
    // Relies on Sunday having the value 0: Wednesday is 3 and gives 4.
    return int(day) + 1;
}

} // namespace Days
