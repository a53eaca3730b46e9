/*
 * Computes a tile's swing angle from the clock, given the phase, its start time, the starting
 * angle and the first target, all of which enter() sets together. Each tick publishes the angle
 * for the current time instead of adding a step, so skipped frames do not slow the swing. Hiding
 * the tile stops the ticks but not the motion: seen again, it is where the clock says.
 */
#include "browser/SwingMotion.h"

#include "components/EaseInOut.h"
#include "components/FrameClock.h"

#include <chrono>
#include <cmath>

namespace {

double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

SwingMotion::SwingMotion(QObject *parent)
    : SwingMotion(steadySeconds, parent)
{
}

SwingMotion::SwingMotion(Clock clock, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(clock))
    , m_frames(new FrameClock([this] { tick(); }, this))
{
}

void SwingMotion::setIsSeen(bool isSeen)
{
    if (m_isSeen == isSeen)
        return;
    m_isSeen = isSeen;
    emit isSeenChanged();
    followFrames();
}

bool SwingMotion::isTicking() const
{
    return m_frames->state() == QAbstractAnimation::Running;
}

// Has to run after each change of isMoving() or m_isSeen; setIsSeen() and enter() see to that.
void SwingMotion::followFrames()
{
    if (isMoving() && m_isSeen)
        m_frames->start();
    else
        m_frames->stop();
}

double SwingMotion::angleAt(double seconds) const
{
    // A moment before the start counts as the start itself.
    const double elapsed = std::max(0.0, seconds - m_start);
    switch (m_phase) {
    case Phase::Resting:
        return 0;
    case Phase::Settling:
        return m_from * (1 - easeInOut(elapsed / legDuration));
    case Phase::Swinging: {
        const double leg = std::floor(elapsed / legDuration);
        const double progress = easeInOut(elapsed / legDuration - leg);
        // The first leg leaves from where the swing began; later legs go
        // from one side to the other.
        const bool towardsFirstTarget = std::fmod(leg, 2.0) == 0.0;
        // With a first target of -5, 4 s after the start is leg 2 (4 / 1.5 = 2.67), an even one:
        // it runs from +5 to -5 and is two thirds through its time.
        const double from = leg == 0 ? m_from : (towardsFirstTarget ? -m_firstTarget : m_firstTarget);
        const double to = towardsFirstTarget ? m_firstTarget : -m_firstTarget;
        return from + (to - from) * progress;
    }
    }
    return 0;
}

void SwingMotion::appear(bool shouldSwing)
{
    if (shouldSwing == isSwinging())
        return;
    if (shouldSwing)
        enter(Phase::Swinging, -amplitude, amplitude);
    else
        enter(Phase::Resting, 0, 0);
}

void SwingMotion::update(bool shouldSwing)
{
    if (shouldSwing == isSwinging())
        return;
    // Read from the clock and not from m_angle, which is out of date when ticks were stopped; the
    // new motion then joins the old one without a jump.
    const double current = angleAt(m_clock());
    if (shouldSwing)
        enter(Phase::Swinging, current, -amplitude);
    else
        enter(current == 0 ? Phase::Resting : Phase::Settling, current, 0);
}

void SwingMotion::tick()
{
    const double now = m_clock();
    // Ending the return through enter() sets the angle to exactly 0 and stops the frame clock.
    if (m_phase == Phase::Settling && now - m_start >= legDuration) {
        enter(Phase::Resting, 0, 0);
        return;
    }
    const double angle = angleAt(now);
    if (angle != m_angle) {
        m_angle = angle;
        emit angleChanged();
    }
}

void SwingMotion::enter(Phase phase, double from, double firstTarget)
{
    // The old answers are kept so that only real changes signal. From settling to swinging,
    // isSwinging changes but isMoving stays true, and the frame clock simply runs on.
    const bool wasSwinging = isSwinging();
    const bool wasMoving = isMoving();
    m_phase = phase;
    m_start = m_clock();
    m_from = from;
    m_firstTarget = firstTarget;
    // Published before the phase signals, so their listeners already read the angle of the new
    // motion.
    const double angle = angleAt(m_start);
    if (angle != m_angle) {
        m_angle = angle;
        emit angleChanged();
    }
    if (wasSwinging != isSwinging())
        emit isSwingingChanged();
    if (wasMoving != isMoving()) {
        followFrames();
        emit isMovingChanged();
    }
}
