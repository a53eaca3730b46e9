#pragma once

#include "library/RawValue.h"

#include <QString>

// How a sleep timer ends: at a time of day or after a duration; the raw value
// is the text a SleepTimer record stores in `timerType`.
enum class TimerType { clock, countdown };

QString rawValue(TimerType type);

template<>
std::optional<TimerType> fromRawValue<TimerType>(const QString &rawValue);
