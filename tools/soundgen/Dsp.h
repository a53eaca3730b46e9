#pragma once

#include "Signal.h"

#include <functional>

namespace soundgen {

// A second-order filter section (audio-cookbook designs).
struct Biquad
{
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    static Biquad lowpass(double hz, double q = 0.7071);
    static Biquad highpass(double hz, double q = 0.7071);
    static Biquad bandpass(double hz, double q); // 0 dB at the centre
    static Biquad peaking(double hz, double q, double gainDb);
    static Biquad lowShelf(double hz, double gainDb);
    static Biquad highShelf(double hz, double gainDb);
};

// Filters the loop in place. The filter first runs over the end of the loop
// to settle into its periodic state and then over the whole loop for the
// output, so the result loops without a seam.
void filter(Signal &signal, const Biquad &section);
void filter(Signal &signal, std::initializer_list<Biquad> sections);
void filter(Stereo &signal, std::initializer_list<Biquad> sections);

// A band-pass (or low-pass) whose centre follows a control signal in Hz.
enum class Sweep { lowpass, bandpass, highpass };
void sweep(Signal &signal, const Signal &cutoffHz, double q, Sweep mode);

// Gaussian white noise of unit RMS.
Signal whiteNoise(std::size_t frames, Random &random);

// Noise whose spectrum follows the given amplitude per frequency, made in the
// frequency domain so that it is exactly periodic; unit RMS.
Signal spectralNoise(std::size_t frames, Random &random, const std::function<double(double hz)> &amplitude);

// Noise with a power slope in dB per octave between two band edges.
Signal colouredNoise(std::size_t frames, Random &random, double slopeDbPerOctave, double lowHz = 20.0,
                     double highHz = 20000.0);

// A smooth random curve between 0 and 1 that changes at about the given rate.
Signal smoothRandom(std::size_t frames, Random &random, double rateHz);

// A sine curve between 0 and 1 with a whole number of cycles over the loop.
Signal lfo(std::size_t frames, int cycles, double phase = 0.0);

// Event start frames of a Poisson process with the given mean rate.
std::vector<long> eventTimes(std::size_t frames, Random &random, double perSecond);
// Start frames of a steady pulse with a little timing jitter.
std::vector<long> pulseTimes(std::size_t frames, Random &random, double periodSeconds, double jitterSeconds);

// A tone of some duration whose frequency and amplitude follow functions of
// time in seconds; harmonics gives the relative amplitude of partials 1, 2, …
Signal tone(double durationSeconds, const std::function<double(double)> &frequency,
            const std::function<double(double)> &amplitude, std::initializer_list<double> harmonics = {1.0});

// A struck resonance: an exponentially decaying sine.
Signal ping(double hz, double decaySeconds, double durationSeconds = -1.0);

// A burst of noise with an attack and an exponential decay, band-passed.
Signal burst(Random &random, double durationSeconds, double attackSeconds, double decaySeconds, double centreHz,
             double q);

// Attack–release envelope: rises over attack, falls to silence over release.
double envelope(double t, double attack, double release, double duration);

// A stereo room: a small network of combs and all-passes, circular like the filters.
void reverb(Stereo &signal, double size, double damping, double wet);

// Loudness of the loop in LUFS (K-weighted, gated).
double loudness(const Stereo &signal);

// Scales the loop to the target loudness; rare peaks above the knee are
// rounded off so that nothing clips.
void normalise(Stereo &signal, double targetLufs);

} // namespace soundgen
