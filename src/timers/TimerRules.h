#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The timer screens' rules for QML: texts built from values and the hours
// slider's steps.
class TimerRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The durations the fade-out sheet offers, in seconds, in order.
    Q_INVOKABLE static QVariantList fadeOutOptions();
    Q_INVOKABLE static QString fadeDurationLabel(float seconds);
    Q_INVOKABLE static double snappedOffset(double offset);
    Q_INVOKABLE static double hoursSliderContentWidth(double screenWidth, int pickerCount);

    // The raw values the options show, for the cases of TimerType and TimerAction.
    Q_INVOKABLE static QString timerTypeRawValue(int type);
    Q_INVOKABLE static QString timerActionRawValue(int action);

    // The count-down wheels, which never give less than a minute: whole
    // hours (0 to 23) and minutes (0 to 59, at 0 hours from 1) of a duration,
    // the first minute the minute wheel offers beside an hour, and the
    // duration in seconds of a wheel position.
    static constexpr double leastCountdownDuration = 60;
    Q_INVOKABLE static int durationHours(double seconds);
    Q_INVOKABLE static int durationMinutes(double seconds);
    Q_INVOKABLE static int firstCountdownMinute(int hours);
    Q_INVOKABLE static double wheelDuration(int hours, int minutes);

    // The clock wheel on a 12-hour clock: the wheel row (0 for 12, then 1
    // to 11) and the half of the day of an hour 0 to 23, and back.
    Q_INVOKABLE static int twelveHourRow(int hour);
    Q_INVOKABLE static bool isAfternoon(int hour);
    Q_INVOKABLE static int hourOfTwelveHourRow(int row, bool afternoon);
    // Whether the user's locale writes times on a 12-hour clock.
    Q_INVOKABLE static bool usesTwelveHourClock();
};
