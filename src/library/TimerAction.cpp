/*
 * Converts a TimerAction to its stored text and back; the texts contain a space and capitals,
 * unlike the case names.
 */
#include "library/TimerAction.h"

QString rawValue(TimerAction action)
{
    // These texts are what records hold. If "Close App" changed here, timers already stored with
    // it would read as `stopSounds`.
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
    // Must list every case that rawValue() can write, or its text would yield no value.
    static const TimerAction allCases[] = {TimerAction::closeApp, TimerAction::stopSounds};
    return caseWithRawValue(rawValue, allCases);
}
