/*
 * Exposes one stored sleep timer to C++ as typed accessors and to QML as properties. Attributes
 * that may be unset travel to QML as a QVariant, while the fade-out, the on/off flag and the
 * duration are plain values. The stored type and action are free text, so the safe readers map
 * them to enumerations with a fallback, and thin wrappers recast those for QML. Each derived
 * property shares the change signal of the attribute it is computed from, so bindings on either
 * follow the same signal.
 */
#pragma once

#include "library/TimerAction.h"
#include "library/TimerType.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObject.h"

#include <QDateTime>

// A sleep timer the user created (entity "SleepTimer").
class SleepTimer : public ManagedObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A record is made by its context.")
    Q_PROPERTY(QVariant creationDate READ creationDateProperty WRITE setCreationDateProperty NOTIFY creationDateChanged)
    Q_PROPERTY(float fadeOutDurationInSeconds READ fadeOutDurationInSeconds WRITE setFadeOutDurationInSeconds NOTIFY
                   fadeOutDurationInSecondsChanged)
    Q_PROPERTY(QVariant timerType READ timerTypeProperty WRITE setTimerTypeProperty NOTIFY timerTypeChanged)
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    Q_PROPERTY(QVariant timerAction READ timerActionProperty WRITE setTimerActionProperty NOTIFY timerActionChanged)
    Q_PROPERTY(QVariant timerDate READ timerDateProperty WRITE setTimerDateProperty NOTIFY timerDateChanged)
    Q_PROPERTY(QVariant name READ nameProperty WRITE setNameProperty NOTIFY nameChanged)
    Q_PROPERTY(QVariant id READ idProperty WRITE setIdProperty NOTIFY idChanged)
    Q_PROPERTY(
        double durationInSeconds READ durationInSeconds WRITE setDurationInSeconds NOTIFY durationInSecondsChanged)
    Q_PROPERTY(QString safeName READ safeName NOTIFY nameChanged)
    Q_PROPERTY(TimerTypeForQml::Case safeTimerType READ safeTimerTypeCase NOTIFY timerTypeChanged)
    Q_PROPERTY(TimerActionForQml::Case safeTimerAction READ safeTimerActionCase NOTIFY timerActionChanged)

public:
    // Keys that the attribute macros below take as their last argument. TimerTypeAttribute and
    // TimerActionAttribute carry a suffix because enumerators named TimerType or TimerAction would
    // hide the enumeration types of those names inside this class.
    enum Attribute {
        CreationDate,
        FadeOutDurationInSeconds,
        TimerTypeAttribute,
        IsOn,
        TimerActionAttribute,
        TimerDate,
        Name,
        ID,
        DurationInSeconds,
    };

    static const EntityDescription &entityDescription();
    // Every timer, in the store's own order.
    static FetchRequest fetchRequest();

    // Each line gives the value type, getter, setter and key of one attribute. The optional form
    // is for values that can be unset; the value form has no unset state, so a caller reads a
    // plain float, bool or double.
    LV_OPTIONAL_ATTRIBUTE(QDateTime, creationDate, setCreationDate, CreationDate)
    LV_VALUE_ATTRIBUTE(float, fadeOutDurationInSeconds, setFadeOutDurationInSeconds, FadeOutDurationInSeconds)
    LV_OPTIONAL_ATTRIBUTE(QString, timerType, setTimerType, TimerTypeAttribute)
    LV_VALUE_ATTRIBUTE(bool, isOn, setIsOn, IsOn)
    LV_OPTIONAL_ATTRIBUTE(QString, timerAction, setTimerAction, TimerActionAttribute)
    LV_OPTIONAL_ATTRIBUTE(QDateTime, timerDate, setTimerDate, TimerDate)
    LV_OPTIONAL_ATTRIBUTE(QString, name, setName, Name)
    LV_OPTIONAL_ATTRIBUTE(QString, id, setId, ID)
    LV_VALUE_ATTRIBUTE(double, durationInSeconds, setDurationInSeconds, DurationInSeconds)

    // The name, or "⎯⎯⎯" when unset.
    QString safeName() const;
    // Exactly "Clock" reads as `clock`; anything else, or unset, as `countdown`.
    TimerType safeTimerType() const;
    // Exactly "Close App" reads as `closeApp`; anything else, or unset, as `stopSounds`.
    TimerAction safeTimerAction() const;
    // The cast is sound because each QML case is defined from the integer of its C++ case: a
    // stored "Clock" reads as TimerType::clock and becomes TimerTypeForQml::Clock.
    TimerTypeForQml::Case safeTimerTypeCase() const { return TimerTypeForQml::Case(safeTimerType()); }
    // Casts the same way as safeTimerTypeCase(), so the fallback for unknown text, StopSounds,
    // reaches QML too.
    TimerActionForQml::Case safeTimerActionCase() const { return TimerActionForQml::Case(safeTimerAction()); }

signals:
    void creationDateChanged();
    void fadeOutDurationInSecondsChanged();
    // Also announces safeTimerType, which is derived from the same text.
    void timerTypeChanged();
    void isOnChanged();
    void timerActionChanged();
    void timerDateChanged();
    // Also announces safeName.
    void nameChanged();
    void idChanged();
    void durationInSecondsChanged();

private:
    // Private, so a record can be constructed only from inside the class, not by general code or
    // from QML.
    SleepTimer();
};
