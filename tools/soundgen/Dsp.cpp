/*
 * Synthesises and filters audio that must loop without a seam, along with short one-shot sounds
 * meant to be laid into such loops. The loop processors run twice: a first pass over the end of
 * the signal only builds up filter state, and a second pass carries that state into the first
 * sample and writes the output. Noise and control curves are periodic by construction instead,
 * through an inverse Fourier transform, a wrapped spline or a whole number of cycles. Levelling
 * comes last, since normalise measures the finished mix with loudness and then shapes its peaks.
 */
#include "Dsp.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Raw design values before division by a0. The run loop has no a0 term, so a design has to pass
// through normalised() before use.
struct Coefficients
{
    double b0, b1, b2, a0, a1, a2;
    Biquad normalised() const { return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0}; }
};

// Turns a frequency into radians per sample. The clamp keeps the result between 0 and 0.9 pi,
// where the sine is positive, so alpha stays above zero for a positive q.
double angular(double hz)
{
    return 2.0 * pi * std::clamp(hz, 1.0, 0.45 * sampleRate) / sampleRate;
}

// One pass of a section over samples, carrying its state in z1, z2.
void run(float *begin, float *end, const Biquad &s, double &z1, double &z2, bool write)
{
    // With write off the samples stay untouched and only z1 and z2 advance, which is what a
    // warm-up needs.
    for (float *sample = begin; sample != end; ++sample) {
        const double x = *sample;
        const double y = s.b0 * x + z1;
        // z1 takes the old z2, so it must be updated before z2 is overwritten on the next line.
        z1 = s.b1 * x - s.a1 * y + z2;
        z2 = s.b2 * x - s.a2 * y;
        if (write)
            *sample = float(y);
    }
}

void run(Signal &signal, const Biquad &s, double &z1, double &z2, bool write)
{
    run(signal.data(), signal.data() + signal.size(), s, z1, z2, write);
}

// The filters settle long before this: at 20 Hz and a Q of 10 their memory
// fades by e^-12 over it.
constexpr std::size_t settling = 2 * sampleRate;

} // namespace

// The numerator sums to 2(1 - c), as does the denominator, so the gain at 0 Hz is exactly 1. A
// larger q shrinks alpha and sharpens the corner.
Biquad Biquad::lowpass(double hz, double q)
{
    const double w = angular(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Coefficients{(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha}.normalised();
}

// Mirrors the low-pass: the numerator sums to zero at 0 Hz, and the gain at half the sample rate
// is 1.
Biquad Biquad::highpass(double hz, double q)
{
    const double w = angular(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Coefficients{(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha}.normalised();
}

// The outer terms cancel at 0 Hz and at half the sample rate, so both ends of the spectrum are
// blocked.
Biquad Biquad::bandpass(double hz, double q)
{
    const double w = angular(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    return Coefficients{alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha}.normalised();
}

Biquad Biquad::peaking(double hz, double q, double gainDb)
{
    const double w = angular(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
    // The divisor is 40, not 20, because a enters the numerator and 1/a the denominator, giving a
    // gain of a squared at the centre. For 4 dB, a is 1.259 and the gain 1.585.
    const double a = std::pow(10.0, gainDb / 40.0);
    return Coefficients{1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a}.normalised();
}

// At 0 Hz the coefficients reduce to 4a²(1 - c) over 4(1 - c), so the lows gain a squared, the
// full gainDb, while the top of the spectrum keeps a gain of 1.
Biquad Biquad::lowShelf(double hz, double gainDb)
{
    const double w = angular(hz), c = std::cos(w), a = std::pow(10.0, gainDb / 40.0);
    const double beta = 2 * std::sqrt(a) * std::sin(w) / 2 * std::sqrt(2.0);
    return Coefficients{a * ((a + 1) - (a - 1) * c + beta), 2 * a * ((a - 1) - (a + 1) * c),
                        a * ((a + 1) - (a - 1) * c - beta), (a + 1) + (a - 1) * c + beta,
                        -2 * ((a - 1) + (a + 1) * c),       (a + 1) + (a - 1) * c - beta}
        .normalised();
}

// The low shelf with the sign of each cosine term turned round, which moves the boost to the high
// end.
Biquad Biquad::highShelf(double hz, double gainDb)
{
    const double w = angular(hz), c = std::cos(w), a = std::pow(10.0, gainDb / 40.0);
    const double beta = 2 * std::sqrt(a) * std::sin(w) / 2 * std::sqrt(2.0);
    return Coefficients{a * ((a + 1) + (a - 1) * c + beta), -2 * a * ((a - 1) + (a + 1) * c),
                        a * ((a + 1) + (a - 1) * c - beta), (a + 1) - (a - 1) * c + beta,
                        2 * ((a - 1) - (a + 1) * c),        (a + 1) - (a - 1) * c - beta}
        .normalised();
}

void filter(Signal &signal, const Biquad &section)
{
    double z1 = 0, z2 = 0;
    // A loop shorter than the settling time is warmed by one full turn, which also keeps the start
    // pointer inside the buffer.
    const std::size_t warmUp = std::min(settling, signal.size());
    run(signal.data() + signal.size() - warmUp, signal.data() + signal.size(), section, z1, z2, false);
    // z1 and z2 must not be reset here: they hold the state left by the end of the loop, which is
    // what precedes its first sample.
    run(signal, section, z1, z2, true);
}

void filter(Signal &signal, std::initializer_list<Biquad> sections)
{
    // Sections run in series, and each warms up on the finished output of the one before it.
    for (const Biquad &section : sections)
        filter(signal, section);
}

void filter(Stereo &signal, std::initializer_list<Biquad> sections)
{
    filter(signal.left, sections);
    filter(signal.right, sections);
}

void sweep(Signal &signal, const Signal &cutoffHz, double q, Sweep mode)
{
    // The coefficients follow the control signal every few samples.
    constexpr std::size_t controlPeriod = 16;
    // A state-variable filter whose two integrators, ic1 and ic2, keep their state when the cutoff
    // moves. cutoffHz needs at least as many samples as signal.
    const double k = 1.0 / q;
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0;
    const std::size_t warmUp = std::min(settling, signal.size()) / controlPeriod * controlPeriod;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = pass == 0 ? signal.size() - warmUp : 0; i < signal.size(); ++i) {
            // The warm-up may start between control points, so its first sample forces an update.
            // With 100 samples it covers 96 and starts at 4; without the second test the
            // coefficients would stay zero until 16.
            if (i % controlPeriod == 0 || i == signal.size() - warmUp) {
                // The clamp holds the tangent's argument at 0.45 pi or below, short of the pole at
                // pi / 2.
                const double g = std::tan(pi * std::clamp(double(cutoffHz[i]), 10.0, 0.45 * sampleRate) / sampleRate);
                a1 = 1.0 / (1.0 + g * (g + k));
                a2 = g * a1;
                a3 = g * a2;
            }
            const double x = signal[i];
            const double v3 = x - ic2;
            const double v1 = a1 * ic1 + a2 * v3;
            const double v2 = ic2 + a2 * ic1 + a3 * v3;
            // v1 and v2 are midpoint values, so each integrator steps to twice the midpoint minus
            // its old state.
            ic1 = 2 * v1 - ic1;
            ic2 = 2 * v2 - ic2;
            if (pass == 1) {
                switch (mode) {
                case Sweep::lowpass:
                    signal[i] = float(v2);
                    break;
                case Sweep::bandpass:
                    // v1 peaks at q on the centre frequency; multiplying by k, which is 1/q,
                    // brings that back to 1.
                    signal[i] = float(k * v1);
                    break;
                case Sweep::highpass:
                    signal[i] = float(x - k * v1 - v2);
                    break;
                }
            }
        }
    }
}

// Samples are independent of each other, so the join between last and first is no different from
// any other pair.
Signal whiteNoise(std::size_t frames, Random &random)
{
    Signal result(frames);
    for (float &sample : result)
        sample = float(random.normal());
    return result;
}

Signal spectralNoise(std::size_t frames, Random &random, const std::function<double(double)> &amplitude)
{
    const std::size_t bins = frames / 2 + 1;
    auto *spectrum = fftwf_alloc_complex(bins);
    Signal result(frames);
    for (std::size_t k = 0; k < bins; ++k) {
        const double hz = double(k) * sampleRate / double(frames);
        // The mean and, for an even length, the half-rate bin are left empty. This also means
        // amplitude is never asked about 0 Hz, where colouredNoise would divide by zero.
        const double a = (k == 0 || 2 * k == frames) ? 0.0 : amplitude(hz);
        spectrum[k][0] = float(a * random.normal());
        spectrum[k][1] = float(a * random.normal());
    }
    // FFTW_ESTIMATE plans without touching the arrays. A measuring plan would overwrite the
    // spectrum, which is already filled here.
    fftwf_plan plan = fftwf_plan_dft_c2r_1d(int(frames), spectrum, result.data(), FFTW_ESTIMATE);
    fftwf_execute(plan);
    fftwf_destroy_plan(plan);
    fftwf_free(spectrum);
    // The transform is unscaled, so only the relative shape of amplitude matters. A silent result
    // skips the division.
    const double level = rms(result);
    if (level > 0)
        scale(result, float(1.0 / level));
    return result;
}

Signal colouredNoise(std::size_t frames, Random &random, double slopeDbPerOctave, double lowHz, double highHz)
{
    // Converts the slope into a power of frequency: about -6.02 dB per octave gives -1, so
    // amplitude halves with each doubling.
    const double exponent = slopeDbPerOctave / (20.0 * std::log10(2.0));
    const auto eighth = [](double x) {
        x *= x;
        x *= x;
        return x * x;
    };
    return spectralNoise(frames, random, [=](double hz) {
        // Each edge is 3 dB down at its own frequency and falls steeply beyond: an octave above
        // highHz the factor is 1/sqrt(257), about -24 dB.
        const double band = 1.0 / std::sqrt((1.0 + eighth(lowHz / hz)) * (1.0 + eighth(hz / highHz)));
        return std::exp(exponent * std::log(hz / 1000.0)) * band;
    });
}

Signal smoothRandom(std::size_t frames, Random &random, double rateHz)
{
    // Random knots about 1/rate apart, joined by a periodic Catmull-Rom spline.
    const std::size_t knots = std::max<std::size_t>(3, std::size_t(std::lround(double(frames) / sampleRate * rateHz)));
    std::vector<double> value(knots);
    for (double &v : value)
        v = random.uniform();
    Signal curve(frames);
    const double spacing = double(frames) / double(knots);
    for (std::size_t k = 0; k < knots; ++k) {
        // Adding knots before subtracting 1 keeps the unsigned index from wrapping below zero. The
        // modulo makes the last segment lead back to the first knot.
        const double p0 = value[(k + knots - 1) % knots], p1 = value[k];
        const double p2 = value[(k + 1) % knots], p3 = value[(k + 2) % knots];
        const double c1 = p2 - p0, c2 = 2 * p0 - 5 * p1 + 4 * p2 - p3, c3 = 3 * p1 - p0 - 3 * p2 + p3;
        // Rounding both bounds up tiles the loop without gaps or overlap: 10 frames and 3 knots
        // give 0-3, 4-6 and 7-9.
        const std::size_t begin = std::size_t(std::ceil(double(k) * spacing));
        const std::size_t end = std::min(frames, std::size_t(std::ceil(double(k + 1) * spacing)));
        for (std::size_t i = begin; i < end; ++i) {
            const double t = double(i) / spacing - double(k);
            curve[i] = float(0.5 * (2 * p1 + c1 * t + c2 * t * t + c3 * t * t * t));
        }
    }
    const auto [low, high] = std::minmax_element(curve.begin(), curve.end());
    // low and high point into the curve, so their values are copied before the loop changes them.
    // The minimum span avoids dividing by zero on a flat curve.
    const float offset = *low, span = std::max(1e-9f, *high - *low);
    for (float &sample : curve)
        sample = (sample - offset) / span;
    return curve;
}

// phase counts cycles, not radians: 0.25 starts the curve at its top.
Signal lfo(std::size_t frames, int cycles, double phase)
{
    Signal result(frames);
    for (std::size_t i = 0; i < frames; ++i)
        result[i] = float(0.5 + 0.5 * std::sin(2 * pi * (double(cycles) * double(i) / double(frames) + phase)));
    return result;
}

std::vector<long> eventTimes(std::size_t frames, Random &random, double perSecond)
{
    std::vector<long> times;
    double t = random.uniform(0.0, 1.0 / perSecond);
    while (t * sampleRate < double(frames)) {
        times.push_back(long(t * sampleRate));
        // Exponentially distributed gaps make the events independent of each other. A draw of 0.5
        // at 2 per second gives 0.347 s. perSecond must be above zero.
        t += -std::log(1.0 - random.uniform()) / perSecond;
    }
    return times;
}

std::vector<long> pulseTimes(std::size_t frames, Random &random, double periodSeconds, double jitterSeconds)
{
    std::vector<long> times;
    // Rounds to a whole number of pulses and stretches the period to fit, so the spacing holds
    // across the seam: 3 s pulses in a 10 s loop become 3 pulses 3.33 s apart.
    const int count = std::max(1, int(std::lround(double(frames) / (periodSeconds * sampleRate))));
    const double period = double(frames) / count;
    // Jitter can put the first pulse before frame 0, so callers may receive a negative start.
    for (int i = 0; i < count; ++i)
        times.push_back(long(i * period + random.uniform(-jitterSeconds, jitterSeconds) * sampleRate));
    return times;
}

Signal tone(double durationSeconds, const std::function<double(double)> &frequency,
            const std::function<double(double)> &amplitude, std::initializer_list<double> harmonics)
{
    Signal result(seconds(durationSeconds));
    double phase = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double f = frequency(t);
        // Summing the phase step by step keeps the wave continuous while the frequency changes;
        // computing it from t and the current f would make it jump.
        phase += 2 * pi * f / sampleRate;
        double sum = 0;
        int n = 1;
        for (double h : harmonics) {
            // Partials too near half the sample rate are dropped before they alias. n still
            // advances, so later amplitudes keep their partial numbers.
            if (f * n < 0.45 * sampleRate)
                sum += h * std::sin(n * phase);
            ++n;
        }
        result[i] = float(amplitude(t) * sum);
    }
    return result;
}

Signal ping(double hz, double decaySeconds, double durationSeconds)
{
    // Without a given duration the sound runs for 7 decay times, where it has faded to e^-7, about
    // -61 dB.
    const double duration = durationSeconds > 0 ? durationSeconds : decaySeconds * 7.0;
    Signal result(seconds(duration));
    // A damped sine by recursion: s[n] = 2 r cos(w) s[n-1] - r^2 s[n-2].
    const double w = 2 * pi * std::min(hz, 0.45 * sampleRate) / sampleRate,
                 r = std::exp(-1.0 / (decaySeconds * sampleRate));
    const double c = 2 * r * std::cos(w), rr = r * r;
    // Seeding with 0 and sin(w) gives r^(n-1) sin(wn): it starts at zero and its level does not
    // depend on the pitch.
    double previous = 0, current = std::sin(w);
    const std::size_t attack = seconds(0.0015);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double rise = i < attack ? double(i) / double(attack) : 1.0;
        result[i] = float(rise * previous);
        const double following = c * current - rr * previous;
        previous = current;
        current = following;
    }
    return result;
}

Signal burst(Random &random, double durationSeconds, double attackSeconds, double decaySeconds, double centreHz,
             double q)
{
    Signal result(seconds(durationSeconds));
    const double fall = std::exp(-1.0 / (decaySeconds * sampleRate));
    const double attack = attackSeconds * sampleRate;
    double level = 1.0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        // An attack of 0 fails the comparison for every sample, so it never divides by zero. The
        // decay already runs during the attack.
        const double rise = double(i) < attack ? double(i) / attack : 1.0;
        result[i] = float(random.normal() * rise * level);
        level *= fall;
    }
    double z1 = 0, z2 = 0;
    // One pass from rest, not filter(), because a one-shot must not begin with the ringing of its
    // own end.
    run(result, Biquad::bandpass(centreHz, q), z1, z2, true);
    return result;
}

double envelope(double t, double attack, double release, double duration)
{
    // Returning at both ends also means that a zero attack or release never reaches its division.
    if (t <= 0 || t >= duration)
        return 0.0;
    double level = 1.0;
    if (t < attack)
        level = t / attack;
    else if (t > duration - release)
        level = (duration - t) / release;
    // Bends the straight ramp into a raised cosine, flat at both ends: a level of 0.25 becomes
    // 0.146 and 0.5 stays 0.5.
    return 0.5 - 0.5 * std::cos(pi * level);
}

namespace {

// A recirculating echo with a one-pole low-pass in its feedback path, so high frequencies die
// sooner as damp grows.
struct Comb
{
    std::vector<float> buffer;
    std::size_t index = 0;
    float store = 0;
    float process(float input, float feedback, float damp)
    {
        // Reading before writing makes the delay exactly buffer.size() samples; the buffer must
        // not be empty.
        const float output = buffer[index];
        store = output * (1 - damp) + store * damp;
        buffer[index] = input + store * feedback;
        index = (index + 1) % buffer.size();
        return output;
    }
};

// Thickens the echoes by recirculating half of its delayed signal and subtracting the input.
struct Allpass
{
    std::vector<float> buffer;
    std::size_t index = 0;
    float process(float input)
    {
        const float delayed = buffer[index];
        const float output = -input + delayed;
        buffer[index] = input + delayed * 0.5f;
        index = (index + 1) % buffer.size();
        return output;
    }
};

// Eight combs in parallel build the tail and four all-passes in series blur it. spread lengthens
// all the delays, so two channels fed the same input differ.
void reverbChannel(const Signal &in, Signal &out, int spread, double size, double damping)
{
    static const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allpassLengths[] = {556, 441, 341, 225};
    std::vector<Comb> combs;
    for (int length : combLengths)
        combs.push_back({std::vector<float>(std::size_t(length + spread), 0.0f)});
    std::vector<Allpass> allpasses;
    for (int length : allpassLengths)
        allpasses.push_back({std::vector<float>(std::size_t(length + spread), 0.0f)});
    // Sizes from 0 to 1 map to feedback from 0.7 to 0.98. It must stay below 1, or the tail would
    // not decay and trips would lose its meaning.
    const float feedback = float(0.7 + 0.28 * size), damp = float(0.4 * damping);
    // The tail fades by 80 dB over the warm-up, which then needs only the end of the loop.
    const double trips = std::log(1e-4) / std::log(double(feedback));
    // At size 0.5 the feedback is 0.84, which takes about 53 trips round the longest comb, some
    // 85,400 frames. The extra 2000 cover the all-passes, 1563 frames in a row.
    const std::size_t warmUp = std::min(in.size(), std::size_t(trips * (1617 + spread)) + 2000);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = pass == 0 ? in.size() - warmUp : 0; i < in.size(); ++i) {
            const float input = in[i] * 0.015f;
            float sum = 0;
            for (Comb &comb : combs)
                sum += comb.process(input, feedback, damp);
            for (Allpass &allpass : allpasses)
                sum = allpass.process(sum);
            if (pass == 1)
                out[i] = sum;
        }
    }
}

} // namespace

void reverb(Stereo &signal, double size, double damping, double wet)
{
    // The sum is taken before anything is added back, so both channels reverberate the dry signal
    // only.
    Signal mono(signal.frames());
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = signal.left[i] + signal.right[i];
    Signal left(mono.size()), right(mono.size());
    reverbChannel(mono, left, 0, size, damping);
    reverbChannel(mono, right, 23, size, damping);
    addTo(signal.left, left, float(wet * 3.0));
    addTo(signal.right, right, float(wet * 3.0));
}

double loudness(const Stereo &signal)
{
    // Works on copies, because filter changes its signal in place.
    Signal left = signal.left, right = signal.right;
    const std::initializer_list<Biquad> weighting = {Biquad::highShelf(1681.97, 4.0), Biquad::highpass(38.13, 0.5)};
    filter(left, weighting);
    filter(right, weighting);
    const std::size_t block = seconds(0.4), hop = block / 4;
    std::vector<double> powers;
    // Blocks overlap by three quarters and an incomplete last block is left out. With no block at
    // all the result is the floor, about -200.7.
    for (std::size_t start = 0; start + block <= left.size(); start += hop) {
        double sum = 0;
        for (std::size_t i = start; i < start + block; ++i)
            sum += double(left[i]) * left[i] + double(right[i]) * right[i];
        powers.push_back(sum / double(block));
    }
    const auto toLufs = [](double power) { return -0.691 + 10.0 * std::log10(std::max(power, 1e-20)); };
    // Averages power, not decibels, over the blocks louder than the gate.
    const auto gatedMean = [&](double gateLufs) {
        double sum = 0;
        int count = 0;
        for (double power : powers) {
            if (toLufs(power) > gateLufs) {
                sum += power;
                ++count;
            }
        }
        return count ? sum / count : 1e-20;
    };
    // Blocks of power 0.01 and 0.0001 in equal number average to -23.66, so the gate lies at
    // -33.66. The quiet ones, at -40.69, drop out and the result is -20.69.
    const double relativeGate = toLufs(gatedMean(-70.0)) - 10.0;
    return toLufs(gatedMean(std::max(-70.0, relativeGate)));
}

void normalise(Stereo &signal, double targetLufs)
{
    // One gain, measured before either channel changes, preserves the stereo balance.
    const float gain = float(std::pow(10.0, (targetLufs - loudness(signal)) / 20.0));
    constexpr float ceiling = 0.89f, knee = 0.6f;
    const auto shape = [&](float x) {
        const float magnitude = std::abs(x * gain) / ceiling;
        if (magnitude <= knee)
            return x * gain;
        // Meets the straight part at the knee with equal value and slope, then approaches the
        // ceiling. A scaled sample of 0.89 has magnitude 1 and comes out at about 0.805.
        const float rounded = knee + (1 - knee) * std::tanh((magnitude - knee) / (1 - knee));
        return std::copysign(rounded * ceiling, x);
    };
    for (float &sample : signal.left)
        sample = shape(sample);
    for (float &sample : signal.right)
        sample = shape(sample);
}

} // namespace soundgen
