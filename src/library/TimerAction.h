#pragma once

#include "library/RawValue.h"

#include <QString>

// What a sleep timer does when it ends; the raw value is the text a
// SleepTimer record stores in `timerAction`.
enum class TimerAction { closeApp, stopSounds };

QString rawValue(TimerAction action);

template<>
std::optional<TimerAction> fromRawValue<TimerAction>(const QString &rawValue);
