/*
 * Converts between durations in seconds, hours of the day and enum numbers on one side and wheel
 * rows, labels and raw values on the other. A duration is split by durationHours and
 * durationMinutes and put together again by wheelDuration, with one minute as the floor. The
 * methods are static and keep no state.
 */
#include "timers/TimerRules.h"

#include "components/ShortTimeFormat.h"
#include "library/TimerAction.h"
#include "library/TimerType.h"
#include "timers/FadeDurationLabel.h"
#include "timers/HoursSliderSnap.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

QVariantList TimerRules::fadeOutOptions()
{
    return {0.0f, 15.0f, 30.0f, 60.0f, 120.0f, 300.0f, 600.0f};
}

QString TimerRules::fadeDurationLabel(float seconds)
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::fadeDurationLabel(seconds);
}

double TimerRules::snappedOffset(double offset)
{
    return ::snappedOffset(offset);
}

double TimerRules::hoursSliderContentWidth(double screenWidth, int pickerCount)
{
    return ::hoursSliderContentWidth(screenWidth, pickerCount);
}

QString TimerRules::timerTypeRawValue(int type)
{
    return rawValue(type == int(TimerType::clock) ? TimerType::clock : TimerType::countdown);
}

QString TimerRules::timerActionRawValue(int action)
{
    return rawValue(action == int(TimerAction::closeApp) ? TimerAction::closeApp : TimerAction::stopSounds);
}

int TimerRules::durationHours(double seconds)
{
    // Clamping before the cast keeps huge values within int: 90000 s is 25 hours and gives 23.
    return std::isfinite(seconds) ? int(std::clamp(seconds / 3600, 0.0, 23.0)) : 0;
}

int TimerRules::durationMinutes(double seconds)
{
    if (!std::isfinite(seconds) || seconds < leastCountdownDuration)
        return firstCountdownMinute(0);
    // The hour stops at 23 here, so the minute stops at 59; the remainder of 90000 s would give
    // 23:00.
    if (seconds >= 24 * 3600)
        return 59;
    return std::max(int(std::fmod(seconds, 3600) / 60), firstCountdownMinute(durationHours(seconds)));
}

int TimerRules::firstCountdownMinute(int hours)
{
    return hours == 0 ? 1 : 0;
}

double TimerRules::wheelDuration(int hours, int minutes)
{
    return std::max(hours * 3600.0 + minutes * 60.0, leastCountdownDuration);
}

int TimerRules::twelveHourRow(int hour)
{
    // Hours 0 and 12 share row 0, and isAfternoon tells them apart.
    return hour % 12;
}

bool TimerRules::isAfternoon(int hour)
{
    return hour >= 12;
}

int TimerRules::hourOfTwelveHourRow(int row, bool afternoon)
{
    return row % 12 + (afternoon ? 12 : 0);
}

bool TimerRules::usesTwelveHourClock()
{
    return ::usesTwelveHourClock();
}
