/*
 * Converts a TimerType to its stored text and back, with capitalised texts for lower-case cases.
 */
#include "library/TimerType.h"

QString rawValue(TimerType type)
{
    // Stored records depend on these texts: if "Clock" changed, timers already saved with it would
    // read as `countdown`.
    switch (type) {
    case TimerType::clock:
        return QStringLiteral("Clock");
    case TimerType::countdown:
        return QStringLiteral("Countdown");
    }
    return {};
}

template<>
std::optional<TimerType> fromRawValue<TimerType>(const QString &rawValue)
{
    // A case added to rawValue() belongs here too, or its text would yield no value.
    static const TimerType allCases[] = {TimerType::clock, TimerType::countdown};
    return caseWithRawValue(rawValue, allCases);
}
