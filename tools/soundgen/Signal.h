#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Building blocks for synthesizing seamless loops. Every signal here is one
// period of a loop: filters, delays and events wrap around its end, so the
// last sample leads into the first like any other pair of neighbours.
namespace soundgen {

inline constexpr int sampleRate = 44100;
inline constexpr double pi = 3.14159265358979323846;

using Signal = std::vector<float>;

struct Stereo
{
    Signal left;
    Signal right;

    explicit Stereo(std::size_t frames)
        : left(frames, 0.0f)
        , right(frames, 0.0f)
    {
    }
    std::size_t frames() const { return left.size(); }

    // Adds a mono signal (looped to this length) at a place in the stereo
    // field: pan -1 is left, 0 centre, +1 right (equal power).
    void add(const Signal &mono, float gain, float pan = 0.0f);
    // Adds an event starting at a frame; the part past the end wraps to the start.
    void addEvent(const Signal &event, long start, float gain, float pan = 0.0f);
};

// A deterministic source of randomness, seeded per row so that every build
// yields the same sounds. Fast, since noise is drawn sample by sample.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }
    // splitmix64
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform(double low = 0.0, double high = 1.0)
    {
        return low + (high - low) * double(next() >> 11) * 0x1.0p-53;
    }
    // Near-Gaussian (sum of four uniforms) with zero mean and unit variance.
    double normal()
    {
        const std::uint64_t bits = next();
        const double sum = double(bits & 0xFFFF) + double((bits >> 16) & 0xFFFF) + double((bits >> 32) & 0xFFFF)
            + double(bits >> 48);
        return (sum / 65535.0 - 2.0) * 1.7320508075688772;
    }
    bool chance(double probability) { return uniform() < probability; }
    int integer(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }

private:
    std::uint64_t m_state;
};

inline std::size_t seconds(double s)
{
    return std::size_t(s * sampleRate + 0.5);
}

void addTo(Signal &target, const Signal &source, float gain = 1.0f);
void addEvent(Signal &target, const Signal &event, long start, float gain = 1.0f);
void multiply(Signal &target, const Signal &envelope);
void scale(Signal &target, float gain);
double rms(const Signal &signal);

} // namespace soundgen
