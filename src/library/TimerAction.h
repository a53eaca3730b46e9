#pragma once

#include "library/RawValue.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a sleep timer does when it ends; the raw value is the text a
// SleepTimer record stores in `timerAction`.
enum class TimerAction { closeApp, stopSounds };

// TimerAction in QML, where enumeration keys start with a capital letter:
// TimerAction.CloseApp, TimerAction.StopSounds.
namespace TimerActionForQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(TimerAction)
enum Case { CloseApp = int(TimerAction::closeApp), StopSounds = int(TimerAction::stopSounds) };
Q_ENUM_NS(Case)
} // namespace TimerActionForQml

QString rawValue(TimerAction action);

template<>
std::optional<TimerAction> fromRawValue<TimerAction>(const QString &rawValue);
