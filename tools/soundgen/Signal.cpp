/*
 * Mixes mono signals into loops without losing anything at the seam: a shorter source repeats, and
 * an event that runs past the last frame continues at the first. The Stereo methods turn a pan
 * into one gain per channel and hand each channel to the free functions.
 */
#include "Signal.h"

#include <cmath>

namespace soundgen {

void addTo(Signal &target, const Signal &source, float gain)
{
    const std::size_t n = target.size();
    for (std::size_t i = 0; i < n; ++i)
        target[i] += gain * source[i % source.size()];
}

void addEvent(Signal &target, const Signal &event, long start, float gain)
{
    const long n = long(target.size());
    // The remainder of a negative start is negative, so n is added first: with n = 100, a start of
    // -1 becomes 99.
    long position = ((start % n) + n) % n;
    for (float sample : event) {
        target[std::size_t(position)] += gain * sample;
        if (++position == n)
            position = 0;
    }
}

void multiply(Signal &target, const Signal &envelope)
{
    for (std::size_t i = 0; i < target.size(); ++i)
        target[i] *= envelope[i];
}

void scale(Signal &target, float gain)
{
    for (float &sample : target)
        sample *= gain;
}

double rms(const Signal &signal)
{
    double sum = 0.0;
    for (float sample : signal)
        sum += double(sample) * sample;
    return signal.empty() ? 0.0 : std::sqrt(sum / double(signal.size()));
}

static void panGains(float pan, float &left, float &right)
{
    // Maps pan -1 to 1 onto 0 to 90 degrees. The factor of root two makes the centre exactly 1 on
    // both sides and a hard pan 1.41 on one.
    const double angle = (double(pan) + 1.0) * pi / 4.0;
    left = float(std::cos(angle) * std::sqrt(2.0));
    right = float(std::sin(angle) * std::sqrt(2.0));
}

void Stereo::add(const Signal &mono, float gain, float pan)
{
    float l, r;
    panGains(pan, l, r);
    addTo(left, mono, gain * l);
    addTo(right, mono, gain * r);
}

void Stereo::addEvent(const Signal &event, long start, float gain, float pan)
{
    float l, r;
    panGains(pan, l, r);
    soundgen::addEvent(left, event, start, gain * l);
    soundgen::addEvent(right, event, start, gain * r);
}

} // namespace soundgen
