#pragma once

#include "engine/MixerEngine.h"
#include "library/SleepTimer.h"
#include "platform/EnvironmentService.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The switch of one row of the timer list. `isOn` is the row's own state,
// off when the row is made; every change writes the record's stored `isOn`
// (unsaved) and chooses the row's timer when on, or, when off, clears the
// chosen timer if it is this row's. Another timer becoming the chosen one, or
// none, turns the switch off.
class TimerOptionState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SleepTimer *timer READ timer WRITE setTimer NOTIFY timerChanged)
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine WRITE setMixerEngine NOTIFY mixerEngineChanged)
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)

public:
    explicit TimerOptionState(QObject *parent = nullptr);

    SleepTimer *timer() const { return m_timer; }
    void setTimer(SleepTimer *timer);
    MixerEngine *mixerEngine() const { return m_mixerEngine; }
    void setMixerEngine(MixerEngine *engine);
    bool isOn() const { return m_isOn; }
    void setIsOn(bool isOn);

    // The row came on screen: the chosen timer's switch shows its stored `isOn`.
    Q_INVOKABLE void appear();
    // A tap on the switch, before it flips: the light haptic, the row's timer
    // chosen (again), and the "Selected Timer" event.
    Q_INVOKABLE void tap();
    // A tap as the user makes it: the tap steps, then the flip.
    Q_INVOKABLE void toggleByTap();

signals:
    void timerChanged();
    void mixerEngineChanged();
    void isOnChanged();

private:
    void mixerEngineSwitched();
    void selectedTimerChanged();

    QPointer<SleepTimer> m_timer;
    EnvironmentService<MixerEngine> m_mixerEngine;
    QMetaObject::Connection m_engineConnection;
    bool m_isOn = false;
};
