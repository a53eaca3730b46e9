#include "engine/MixerEngine.h"

#include <cmath>

void MixerEngine::setSelectedTimer(SleepTimer *timer)
{
    const bool changed = m_selectedTimer != timer;
    m_selectedTimer = timer;
    if (changed) {
        emit selectedTimerChanged();
        // Another timer counts its own time from the start, at full level:
        // going on with the old countdown would hand the user a timer they
        // did not choose.
        if (timer) {
            stopTimer();
            m_mixer->setOutputVolume(1.0f);
        }
    }
    updateTimer();
}

void MixerEngine::updateTimer()
{
    if (m_selectedTimer) {
        // The same timer chosen again goes on with its time left.
        if (!m_timer->isActive())
            startTimer();
        return;
    }
    stopTimer();
    m_mixer->setOutputVolume(1.0f);
}

void MixerEngine::startTimer()
{
    stopTimer();
    if (!m_selectedTimer)
        return;
    const SleepTimer &timer = *m_selectedTimer;
    if (timer.safeTimerType() == TimerType::clock)
        setTimeLeftInSeconds(double(m_dependencies.now().msecsTo(clockTarget(timer))) / 1000.0);
    else
        setTimeLeftInSeconds(timer.durationInSeconds());
    m_timer->start();
    emit timerChanged();
}

void MixerEngine::stopTimer()
{
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    emit timerChanged();
}

void MixerEngine::updateCountdown()
{
    if (m_timeLeftInSeconds > 0) {
        setTimeLeftInSeconds(m_timeLeftInSeconds - 1);
        applyFadeOutStep();
        return;
    }
    // 0, below 0 or not a number: the end, after the current tick.
    QMetaObject::invokeMethod(this, &MixerEngine::finishTimer, Qt::QueuedConnection);
}

void MixerEngine::applyFadeOutStep()
{
    const float fadeOut = m_selectedTimer ? m_selectedTimer->fadeOutDurationInSeconds() : 0.0f;
    if (!(fadeOut > 0) || m_timeLeftInSeconds > double(fadeOut))
        return;
    const float level = m_mixer->outputVolume();
    if (level <= 0)
        return;
    m_mixer->setOutputVolume(std::max(0.0f, level - 1.0f / fadeOut));
}

void MixerEngine::finishTimer()
{
    executeTimerBehavior();
    stopTimer();
    setSelectedTimer(nullptr);
    m_mixer->setOutputVolume(1.0f);
}

void MixerEngine::executeTimerBehavior()
{
    if (!m_selectedTimer)
        return;
    if (m_selectedTimer->safeTimerAction() == TimerAction::closeApp) {
        m_dependencies.closeApp();
        return;
    }
    // The sounds stay selected, paused.
    setIsPlaying(false);
}

void MixerEngine::setTimeLeftInSeconds(double seconds)
{
    if (m_timeLeftInSeconds == seconds)
        return;
    m_timeLeftInSeconds = seconds;
    emit timeLeftInSecondsChanged();
}

namespace {

// The moment of the time of day on the date in the zone. A time that a
// daylight-saving change skips on that date becomes the first valid moment
// after it, the change itself; a time that the change back repeats is its
// first occurrence.
QDateTime atTimeOfDay(QDate date, QTime time, const QTimeZone &zone)
{
    // The wall-clock reading, written as if it were UTC, so it compares with
    // transition instants shifted by their offsets.
    const QDateTime wallClock(date, time, Qt::UTC);
    const auto transitions = zone.transitions(QDateTime(date.addDays(-1), QTime(0, 0), Qt::UTC),
                                              QDateTime(date.addDays(2), QTime(0, 0), Qt::UTC));
    for (const QTimeZone::OffsetData &transition : transitions) {
        const int before = zone.offsetFromUtc(transition.atUtc.addSecs(-1));
        const int after = transition.offsetFromUtc;
        const QDateTime from = transition.atUtc.addSecs(std::min(before, after));
        const QDateTime to = transition.atUtc.addSecs(std::max(before, after));
        if (wallClock < from || wallClock >= to)
            continue;
        if (after > before)
            return transition.atUtc.toTimeZone(zone);
        return wallClock.addSecs(-before).toTimeZone(zone);
    }
    const QDateTime moment(date, time, zone);
    if (moment.isValid() && moment.date() == date && moment.time() == time)
        return moment;
    return {};
}

} // namespace

QDateTime MixerEngine::clockTarget(const SleepTimer &timer) const
{
    const QDateTime now = m_dependencies.now().toTimeZone(m_timeZone);
    const QTime chosen = (timer.timerDate() ? timer.timerDate()->toTimeZone(m_timeZone) : now).time();
    const QTime timeOfDay(chosen.hour(), chosen.minute());

    // A date that cannot be formed is the current moment: the timer ends on
    // its first tick.
    QDateTime target = atTimeOfDay(now.date(), timeOfDay, m_timeZone);
    if (!target.isValid())
        return now;
    if (target <= now) {
        // One calendar day later, so the wall-clock time holds across a
        // daylight-saving change.
        target = atTimeOfDay(now.date().addDays(1), timeOfDay, m_timeZone);
        if (!target.isValid())
            return now;
    }
    return target;
}

QString MixerEngine::formattedTime(double seconds)
{
    // 2^63: the first value outside a 64-bit signed integer.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(seconds) || seconds >= limit || seconds < -limit)
        seconds = 0;
    const qint64 whole = qint64(seconds);
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole / 60 - 60 * hours;
    const qint64 rest = whole % 60;
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(hours), static_cast<long long>(minutes),
                             static_cast<long long>(rest));
}
