/*
 * Flattens a timer into the property map of the event, replacing unset optional values with text.
 */
#include "timers/SelectedTimerEvent.h"

#include "library/SleepTimer.h"

QVariantMap selectedTimerProperties(const SleepTimer &timer)
{
    const std::optional<QDateTime> date = timer.timerDate();
    // The conversion to UTC is what makes the fixed "+0000" true: 09:30 at UTC+2 is written as
    // 07:30:00.
    const QString dateText = date
        ? QStringLiteral("Optional(%1 +0000)").arg(date->toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        : QStringLiteral("nil");
    return {
        {QStringLiteral("Type"), timer.timerType().value_or(QString())},
        {QStringLiteral("Duration In Seconds"), timer.durationInSeconds()},
        {QStringLiteral("Fadeout Duration In Seconds"), timer.fadeOutDurationInSeconds()},
        {QStringLiteral("Date"), dateText},
    };
}
