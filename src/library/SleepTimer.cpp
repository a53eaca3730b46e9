/*
 * Describes the SleepTimer record to the store and gives readers usable values where its optional
 * texts are unset or unknown. The fallbacks are worked out on each read and never written back, so
 * the stored record stays as it was.
 */
#include "library/SleepTimer.h"

const EntityDescription &SleepTimer::entityDescription()
{
    static const EntityDescription entity{
        QStringLiteral("SleepTimer"),
        {
            {QStringLiteral("creationDate"), AttributeType::Date},
            {QStringLiteral("fadeOutDurationInSeconds"), AttributeType::Float},
            {QStringLiteral("timerType"), AttributeType::Text},
            {QStringLiteral("isOn"), AttributeType::Boolean},
            {QStringLiteral("timerAction"), AttributeType::Text},
            {QStringLiteral("timerDate"), AttributeType::Date},
            {QStringLiteral("name"), AttributeType::Text},
            {QStringLiteral("id"), AttributeType::Text},
            {QStringLiteral("durationInSeconds"), AttributeType::Double},
        },
        [](const EntityDescription &) -> ManagedObject * { return new SleepTimer; },
    };
    return entity;
}

FetchRequest SleepTimer::fetchRequest()
{
    return FetchRequest{entityDescription().name, {}};
}

SleepTimer::SleepTimer()
    : ManagedObject(entityDescription())
{
}

QString SleepTimer::safeName() const
{
    // Only an unset name gets the dashes; a name set to empty text is returned as it is.
    return name().value_or(QStringLiteral("\u23AF\u23AF\u23AF"));
}

TimerType SleepTimer::safeTimerType() const
{
    // Two fallbacks in a row: an unset type is looked up as empty text, and a text that matches no
    // case gives countdown.
    return fromRawValue<TimerType>(timerType().value_or(QString())).value_or(TimerType::countdown);
}

TimerAction SleepTimer::safeTimerAction() const
{
    return fromRawValue<TimerAction>(timerAction().value_or(QString())).value_or(TimerAction::stopSounds);
}
