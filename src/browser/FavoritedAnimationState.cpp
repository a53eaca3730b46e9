/*
 * Computes every pose afresh from the time alone, so any moment can be asked for in any order. A
 * table holds each heart's start and its steps; the time is shifted to the heart's own clock, and
 * each property sums its steps. Setting the time is the only change of state, and its one signal
 * refreshes all the derived properties.
 */
#include "browser/FavoritedAnimationState.h"

#include "components/EaseInOut.h"

#include <array>

namespace {

struct Step
{
    double delay;
    double duration;
    double target;
};

// Steps on one value, in the order they are issued: each moves the value by
// its target minus the previous step's target, along its own eased progress.
template<size_t N>
double valueAt(double initial, const std::array<Step, N> &steps, double seconds)
{
    double value = initial;
    double previous = initial;
    for (const Step &step : steps) {
        // A step not yet begun has negative progress and adds nothing; a finished one adds its
        // whole difference. The first heart's y thus gains -20, -30 and -20, resting at -70, the
        // last target.
        value += (step.target - previous) * easeInOut((seconds - step.delay) / step.duration);
        previous = step.target;
    }
    return value;
}

struct HeartSequence
{
    double start;
    std::array<Step, 3> x;
    std::array<Step, 3> y;
    std::array<Step, 3> rotation;
    std::array<Step, 2> opacity;
};

HeartSequence movement(double start, std::array<double, 3> delays, std::array<double, 3> xs, std::array<double, 3> ys,
                       std::array<double, 3> rotations, double fadeOutDelay)
{
    // The heart fades in from 0.5 s to 1.5 s of its own time, and is gone one second after
    // fadeOutDelay.
    HeartSequence sequence{start, {}, {}, {}, {Step{0.5, 1.0, 1}, Step{fadeOutDelay, 1.0, 0}}};
    for (size_t i = 0; i < 3; ++i) {
        sequence.x[i] = {delays[i], 2.0, xs[i]};
        sequence.y[i] = {delays[i], 2.0, ys[i]};
        sequence.rotation[i] = {delays[i], 2.0, rotations[i]};
    }
    return sequence;
}

const std::array<HeartSequence, 3> &sequences()
{
    static const std::array<HeartSequence, 3> all{
        movement(0.0, {0, 1.0, 1.8}, {-5, 5, -5}, {-20, -50, -70}, {10, 5, -10}, 3.0),
        movement(0.4, {0, 1.0, 1.8}, {-10, 5, -5}, {-20, -50, -70}, {-10, 5, 10}, 3.0),
        movement(1.5, {0, 1.0, 1.5}, {-10, 10, -10}, {-20, -50, -70}, {-10, 5, 10}, 2.0),
    };
    return all;
}

} // namespace

HeartPose FavoritedAnimationState::heartPose(int heart, double seconds)
{
    HeartPose pose;
    // An unknown heart gets the default pose, which is fully transparent.
    if (heart < 1 || heart > 3)
        return pose;
    const HeartSequence &sequence = sequences()[size_t(heart - 1)];
    const double local = seconds - sequence.start;
    // The default pose supplies the starting values, so rotation departs from -4 rather than 0.
    pose.x = valueAt(pose.x, sequence.x, local);
    pose.y = valueAt(pose.y, sequence.y, local);
    pose.rotation = valueAt(pose.rotation, sequence.rotation, local);
    pose.opacity = valueAt(pose.opacity, sequence.opacity, local);
    return pose;
}

double FavoritedAnimationState::badgeScale(double seconds)
{
    return easeInOut((seconds - 3.5) / 1.0);
}

void FavoritedAnimationState::setTime(double time)
{
    if (time == m_time)
        return;
    m_time = time;
    emit timeChanged();
}
