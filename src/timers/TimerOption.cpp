/*
 * Ties one switch to the engine's chosen timer in both directions. setIsOn writes the record and
 * chooses or clears its timer; the engine's signal comes back through selectedTimerChanged, which
 * turns the switch off when the choice is not this timer.
 */
#include "timers/TimerOption.h"

#include "components/MixpanelManager.h"
#include "platform/device/Haptics.h"
#include "timers/SelectedTimerEvent.h"

TimerOption::TimerOption(QObject *parent)
    : QObject(parent)
{
}

void TimerOption::setTimer(SleepTimer *timer)
{
    if (m_timer == timer)
        return;
    m_timer = timer;
    emit timerChanged();
}

void TimerOption::setMixerEngine(MixerEngine *engine)
{
    if (m_mixerEngine == engine)
        return;
    // Otherwise the earlier engine would go on calling selectedTimerChanged.
    disconnect(m_engineConnection);
    m_mixerEngine = engine;
    if (engine)
        m_engineConnection = connect(engine, &MixerEngine::selectedTimerChanged, this, &TimerOption::selectedTimerChanged);
    emit mixerEngineChanged();
}

void TimerOption::setIsOn(bool isOn)
{
    if (m_isOn == isOn)
        return;
    // Set before the engine is touched: clearing the choice calls back into setIsOn(false), which
    // then finds the value equal and stops.
    m_isOn = isOn;
    emit isOnChanged();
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

void TimerOption::appear()
{
    // The stored flag counts only while this timer is the chosen one.
    if (m_timer && m_mixerEngine && m_mixerEngine->selectedTimer() == m_timer)
        setIsOn(m_timer->isOn());
}

void TimerOption::tap()
{
    if (!m_timer || !m_mixerEngine)
        return;
    Haptics::play(Haptics::Feedback::ImpactLight);
    m_mixerEngine->setSelectedTimer(m_timer);
    MixpanelManager::track(selectedTimerEvent, selectedTimerProperties(*m_timer));
}

void TimerOption::toggleByTap()
{
    // With the switch on, tap chooses the timer again and the flip to off then clears it.
    tap();
    setIsOn(!m_isOn);
}

void TimerOption::selectedTimerChanged()
{
    if (m_mixerEngine && m_mixerEngine->selectedTimer() != m_timer)
        setIsOn(false);
}
