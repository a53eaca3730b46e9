#include "library/TimerAction.h"

QString rawValue(TimerAction action)
{
    switch (action) {
    case TimerAction::closeApp:
        return QStringLiteral("Close App");
    case TimerAction::stopSounds:
        return QStringLiteral("Stop Sounds");
    }
    return {};
}

template<>
std::optional<TimerAction> fromRawValue<TimerAction>(const QString &rawValue)
{
    for (TimerAction action : {TimerAction::closeApp, TimerAction::stopSounds}) {
        if (::rawValue(action) == rawValue)
            return action;
    }
    return std::nullopt;
}
