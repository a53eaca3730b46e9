/*
 * Turns the creation screen's values into a stored SleepTimer. createTimer takes the name from
 * timerName with the default locale, and the record keeps that text even if the locale changes
 * later.
 */
#include "timers/NewTimer.h"

#include "components/ShortTimeFormat.h"
#include "engine/MixerEngine.h"
#include "library/RecordID.h"
#include "platform/console/Console.h"
#include "platform/store/ObjectContext.h"

QString timerName(const NewTimer &timer, const QLocale &locale)
{
    if (timer.timerType == TimerType::clock)
        return shortTimeText(timer.timerDate.time(), locale);
    // The initial 18000 seconds give "05:00:00".
    return MixerEngine::formattedTime(timer.durationInSeconds);
}

SleepTimer *createTimer(ObjectContext &context, const NewTimer &timer, const QDateTime &now)
{
    auto *record = context.insertNew<SleepTimer>();
    record->setCreationDate(now);
    record->setId(newRecordID());
    record->setName(timerName(timer));
    record->setFadeOutDurationInSeconds(timer.fadeOutDurationInSeconds);
    record->setTimerType(rawValue(timer.timerType));
    record->setTimerAction(rawValue(timer.timerAction));
    // NewTimer carries both a date and a duration whatever its type, so the one that does not
    // apply is blanked here instead of being stored as a leftover.
    if (timer.timerType == TimerType::clock) {
        record->setTimerDate(timer.timerDate);
        record->setDurationInSeconds(0);
    } else {
        record->setTimerDate(std::nullopt);
        record->setDurationInSeconds(timer.durationInSeconds);
    }
    QString error;
    if (!context.save(&error))
        Console::printError(error);
    return record;
}
