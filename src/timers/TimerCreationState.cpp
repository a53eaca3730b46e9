/*
 * Holds a draft NewTimer and the context to store it in. The draft's setters ignore an equal value
 * and also announce timerName when the name can depend on their field. createTimer passes the
 * draft on without resetting it, so a second call stores a second timer.
 */
#include "timers/TimerCreationState.h"

#include "platform/store/StoreEnvironment.h"

#include <QTimeZone>

TimerCreationState::TimerCreationState(QObject *parent)
    : QObject(parent)
{
    // NewTimer sets no date of its own, so without this the draft would start with an invalid one.
    m_timer.timerDate = now();
    m_context.follow(this, StoreEnvironment::instance(), &StoreEnvironment::managedObjectContext,
                     &StoreEnvironment::managedObjectContextChanged, [this] { emit managedObjectContextChanged(); });
}

QDateTime TimerCreationState::now()
{
    return QDateTime::currentDateTime();
}

void TimerCreationState::setFadeOutDurationInSeconds(float seconds)
{
    if (m_timer.fadeOutDurationInSeconds == seconds)
        return;
    m_timer.fadeOutDurationInSeconds = seconds;
    emit fadeOutDurationInSecondsChanged();
}

void TimerCreationState::setDurationInSeconds(double seconds)
{
    if (m_timer.durationInSeconds == seconds)
        return;
    m_timer.durationInSeconds = seconds;
    emit durationInSecondsChanged();
    emit timerNameChanged();
}

void TimerCreationState::setTimerDate(const QDateTime &date)
{
    if (m_timer.timerDate == date)
        return;
    m_timer.timerDate = date;
    emit timerDateChanged();
    emit timerNameChanged();
}

void TimerCreationState::setSelectedTimerType(int type)
{
    // A number that is no known case becomes countdown, so the draft holds only the two kinds.
    const auto value = type == int(TimerType::clock) ? TimerType::clock : TimerType::countdown;
    if (m_timer.timerType == value)
        return;
    m_timer.timerType = value;
    emit selectedTimerTypeChanged();
    emit timerNameChanged();
}

void TimerCreationState::setSelectedTimerAction(int action)
{
    const auto value = action == int(TimerAction::closeApp) ? TimerAction::closeApp : TimerAction::stopSounds;
    if (m_timer.timerAction == value)
        return;
    m_timer.timerAction = value;
    emit selectedTimerActionChanged();
}

QString TimerCreationState::timerName() const
{
    // The leading :: reaches the free function; without it the name would find this method.
    return ::timerName(m_timer);
}

void TimerCreationState::createTimer()
{
    if (m_context)
        ::createTimer(*m_context, m_timer, now());
}

void TimerCreationState::setTimerTime(int hour, int minute)
{
    const QDateTime date = m_timer.timerDate.isValid() ? m_timer.timerDate : now();
    // Day and zone are kept and the seconds drop to 0: with 22:10:37 held, 7 and 45 give 07:45:00
    // of the same day, even if that has passed.
    setTimerDate(QDateTime(date.date(), QTime(hour, minute), date.timeZone()));
}
