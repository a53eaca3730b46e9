#include "timers/NewTimer.h"

#include "components/ShortTimeFormat.h"
#include "platform/console/Console.h"
#include "platform/store/ObjectContext.h"

#include <QUuid>

#include <cmath>

QString timerName(const NewTimer &timer, const QLocale &locale)
{
    if (timer.timerType == TimerType::clock)
        return shortTimeText(timer.timerDate.time(), locale);
    // 2^63: the first value outside a 64-bit signed integer.
    constexpr double limit = 9223372036854775808.0;
    const double duration = timer.durationInSeconds;
    const qint64 seconds = std::isfinite(duration) && duration < limit && duration >= -limit ? qint64(duration) : 0;
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                             static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
}

QString newRecordId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

SleepTimer *createTimer(ObjectContext &context, const NewTimer &timer, const QDateTime &now)
{
    auto *record = context.insertNew<SleepTimer>();
    record->setCreationDate(now);
    record->setId(newRecordId());
    record->setName(timerName(timer));
    record->setFadeOutDurationInSeconds(timer.fadeOutDurationInSeconds);
    record->setTimerType(rawValue(timer.timerType));
    record->setTimerAction(rawValue(timer.timerAction));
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
