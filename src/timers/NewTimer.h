#pragma once

#include "library/SleepTimer.h"
#include "library/TimerAction.h"
#include "library/TimerType.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

class ObjectContext;

// What the creation screen holds for the timer it is about to store.
struct NewTimer
{
    TimerType timerType = TimerType::countdown;
    TimerAction timerAction = TimerAction::stopSounds;
    // The length of a countdown: five hours until the user picks another.
    double durationInSeconds = 18000;
    float fadeOutDurationInSeconds = 60;
    // The end of a clock timer; only its hour and minute count.
    QDateTime timerDate;
};

// The name a new timer is stored under: "hh:mm:ss" of a countdown's whole
// seconds (hours not capped; what is no finite number in the range of a
// 64-bit integer counts as 0), or a clock timer's time in the locale's short
// time format.
QString timerName(const NewTimer &timer, const QLocale &locale = QLocale());

// Inserts the timer into the context, created `now`, and saves the context.
// A countdown stores its duration and no date, a clock timer its date and
// duration 0; `isOn` keeps the model's default. A failed save prints the
// standard error line and leaves the record inserted, for the next save.
SleepTimer *createTimer(ObjectContext &context, const NewTimer &timer, const QDateTime &now);
