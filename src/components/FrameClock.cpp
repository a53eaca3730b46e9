/*
 * Passes each time update of the animation on to one callback, which must not be empty.
 */
#include "components/FrameClock.h"

FrameClock::FrameClock(std::function<void()> onFrame, QObject *parent)
    : QAbstractAnimation(parent)
    , m_onFrame(std::move(onFrame))
{
}

void FrameClock::updateCurrentTime(int)
{
    m_onFrame();
}
