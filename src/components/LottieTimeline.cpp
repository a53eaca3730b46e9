/*
 * Turns seconds of play into a frame number by adding up fractional frames, so that uneven ticks
 * lose no time.
 */
#include "components/LottieTimeline.h"

#include <algorithm>
#include <cmath>

LottieTimeline::LottieTimeline(int frameCount, double frameRate, bool loops, double speed)
    : m_frameCount(std::max(0, frameCount))
    , m_frameRate(frameRate)
    , m_loops(loops)
    , m_speed(speed)
{
}

bool LottieTimeline::canAdvance() const
{
    // A single frame has nowhere to go, so such a file never counts as finished.
    return m_frameCount > 1 && m_frameRate > 0 && m_speed > 0 && !m_finished;
}

void LottieTimeline::advance(double seconds)
{
    if (!canAdvance() || seconds <= 0)
        return;
    // At 30 frames a second and speed 2, 0.05 seconds add 3 frames.
    m_played += seconds * m_frameRate * m_speed;
    const auto played = static_cast<long long>(std::floor(m_played));
    if (m_loops) {
        // With 30 frames, a sum of 31.5 shows frame 1 and leaves 1.5.
        m_frame = static_cast<int>(played % m_frameCount);
        // Whole loops are dropped so that the sum keeps its precision.
        m_played = std::fmod(m_played, m_frameCount);
    } else if (played >= m_frameCount - 1) {
        m_frame = m_frameCount - 1;
        m_finished = true;
    } else {
        m_frame = static_cast<int>(played);
    }
}
