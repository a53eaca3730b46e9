#pragma once

#include "library/RawValue.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How a sleep timer ends: at a time of day or after a duration; the raw value
// is the text a SleepTimer record stores in `timerType`.
enum class TimerType { clock, countdown };

// TimerType in QML, where enumeration keys start with a capital letter:
// TimerType.Clock, TimerType.Countdown.
namespace TimerTypeForQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(TimerType)
enum Case { Clock = int(TimerType::clock), Countdown = int(TimerType::countdown) };
Q_ENUM_NS(Case)
} // namespace TimerTypeForQml

QString rawValue(TimerType type);

template<>
std::optional<TimerType> fromRawValue<TimerType>(const QString &rawValue);
