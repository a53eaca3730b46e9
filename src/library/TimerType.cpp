#include "library/TimerType.h"

QString rawValue(TimerType type)
{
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
    for (TimerType type : {TimerType::clock, TimerType::countdown}) {
        if (::rawValue(type) == rawValue)
            return type;
    }
    return std::nullopt;
}
