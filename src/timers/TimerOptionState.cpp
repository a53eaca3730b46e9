/*
 * Runs a row's switch against an engine that is followed from the environment or set directly.
 * Changes made here go out through setIsOn to the record and the engine; changes of the choice
 * made elsewhere come in through selectedTimerChanged, which can only turn the switch off. Turning
 * it on takes setIsOn, by way of a tap or appear.
 */
#include "timers/TimerOptionState.h"

#include "components/MixpanelManager.h"
#include "engine/EngineEnvironment.h"
#include "platform/device/Haptics.h"
#include "timers/SelectedTimerEvent.h"

TimerOptionState::TimerOptionState(QObject *parent)
    : QObject(parent)
{
    m_mixerEngine.follow(this, EngineEnvironment::instance(), &EngineEnvironment::mixerEngine,
                         &EngineEnvironment::mixerEngineChanged, [this] { mixerEngineSwitched(); });
}

void TimerOptionState::setTimer(SleepTimer *timer)
{
    if (m_timer == timer)
        return;
    m_timer = timer;
    emit timerChanged();
}

void TimerOptionState::setMixerEngine(MixerEngine *engine)
{
    m_mixerEngine.set(engine);
}

void TimerOptionState::mixerEngineSwitched()
{
    MixerEngine *engine = m_mixerEngine;
    // Overwriting the connection handle would not disconnect it, so the link to the previous
    // engine is cut first.
    disconnect(m_engineConnection);
    if (engine)
        m_engineConnection
            = connect(engine, &MixerEngine::selectedTimerChanged, this, &TimerOptionState::selectedTimerChanged);
    emit mixerEngineChanged();
}

void TimerOptionState::setIsOn(bool isOn)
{
    if (m_isOn == isOn)
        return;
    m_isOn = isOn;
    emit isOnChanged();
    // Without a timer or an engine the switch still flips and signals, but nothing is written or
    // chosen.
    if (!m_timer || !m_mixerEngine)
        return;
    // Written without a save: it reaches the store with the context's next save.
    m_timer->setIsOn(isOn);
    if (isOn)
        m_mixerEngine->setSelectedTimer(m_timer);
    else if (m_mixerEngine->selectedTimer() == m_timer)
        // Only the row's own timer: a switch that another choice turned off
        // leaves that choice alone.
        m_mixerEngine->setSelectedTimer(nullptr);
}

void TimerOptionState::appear()
{
    if (m_timer && m_mixerEngine && m_mixerEngine->selectedTimer() == m_timer)
        setIsOn(m_timer->isOn());
}

void TimerOptionState::tap()
{
    if (!m_timer || !m_mixerEngine)
        return;
    Haptics::play(Haptics::Feedback::ImpactLight);
    m_mixerEngine->setSelectedTimer(m_timer);
    MixpanelManager::track(selectedTimerEvent, selectedTimerProperties(*m_timer));
}

void TimerOptionState::toggleByTap()
{
    tap();
    setIsOn(!m_isOn);
}

void TimerOptionState::selectedTimerChanged()
{
    // A switch that is already off returns early from setIsOn, so a new choice writes false only
    // to the record of a row that was on.
    if (m_mixerEngine && m_mixerEngine->selectedTimer() != m_timer)
        setIsOn(false);
}
