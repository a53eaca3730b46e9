/*
 * Builds the layers of ambient soundscapes, mostly by adding to a stereo loop that the caller
 * supplies. Continuous layers start from periodic noise or tones, move a filter or gain along a
 * slow random curve and are mixed over the whole loop. Event layers take start frames from
 * eventTimes or pulseTimes, synthesise a short sound for each and place it with its own level and
 * position. All randomness comes from the Random passed in, so the order of draws is part of the
 * result: adding or moving one changes everything drawn after it.
 */
#include "Elements.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace soundgen {
namespace {

// One cycle of a voice-like buzz (twelve harmonics of a sawtooth), read from a table.
double glottal(double phase)
{
    // Built once, on the first call, and shared by all later ones.
    static const std::vector<float> table = [] {
        std::vector<float> t(4096);
        for (std::size_t i = 0; i < t.size(); ++i) {
            double saw = 0;
            // Stopping at twelve harmonics limits aliasing: voices reaches at most 250 * 1.15 =
            // 287.5 Hz, which puts the highest harmonic at 3450 Hz.
            for (int k = 1; k <= 12; ++k)
                saw += std::sin(2 * pi * k * double(i) / double(t.size())) / k;
            t[i] = float(saw);
        }
        return t;
    }();
    // phase counts cycles and must not be negative. The modulo wraps whole cycles back to the
    // start of the table.
    return table[std::size_t(phase * double(table.size())) % table.size()];
}

float randomPan(Random &random, double spread)
{
    return float(random.uniform(-spread, spread));
}

// Mixes an independent copy into the second channel for stereo width.
void widen(Stereo &out, const Signal &a, const Signal &b, float gain, double width)
{
    // The squares of keep and mix add up to 1, so blending two independent noises of equal power
    // leaves the power of each channel unchanged.
    const float keep = float(std::sqrt(1.0 - width * 0.5)), mix = float(std::sqrt(width * 0.5));
    for (std::size_t i = 0; i < out.frames(); ++i) {
        out.left[i] += gain * (keep * a[i] + mix * b[i]);
        out.right[i] += gain * (keep * b[i] + mix * a[i]);
    }
}

} // namespace

// Moves a frequency to the nearest one with a whole number of cycles in the loop, and at least
// one. In a 2 s loop 55.3 Hz makes 110.6 cycles, which becomes 111, or 55.5 Hz.
double loopFrequency(std::size_t frames, double hz)
{
    const double loopSeconds = double(frames) / sampleRate;
    return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds;
}

void noiseBed(Stereo &out, Random &random, float gain, double slopeDbPerOctave, double lowHz, double highHz,
              double width)
{
    // Two separate draws give independent noises, which widen needs for its power to add up.
    const Signal a = colouredNoise(out.frames(), random, slopeDbPerOctave, lowHz, highHz);
    const Signal b = colouredNoise(out.frames(), random, slopeDbPerOctave, lowHz, highHz);
    widen(out, a, b, gain, width);
}

void swell(Stereo &out, Random &random, double rateHz, double depth)
{
    const Signal curve = smoothRandom(out.frames(), random, rateHz);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        // depth is the lowest gain, not the amount of movement: 0.75 swings between 0.75 and 1.
        // One curve drives both channels, so the stereo image stays still.
        const float g = float(depth + (1.0 - depth) * curve[i]);
        out.left[i] *= g;
        out.right[i] *= g;
    }
}

void rainBed(Stereo &out, Random &random, float gain, double intensity)
{
    // Heavier rain is brighter: from intensity 0 to 1 the upper edge goes from 6 to 14 kHz and the
    // slope from -1.5 dB per octave to flat.
    const double high = 6000 + 8000 * intensity;
    // swell scales everything in its target, so the bed is built apart from whatever out already
    // holds.
    Stereo bed(out.frames());
    noiseBed(bed, random, 1.0f, -1.5 + 1.5 * intensity, 300, high);
    filter(bed, {Biquad::peaking(2500 + 2000 * intensity, 0.8, 4.0), Biquad::highpass(200 + 300 * (1 - intensity))});
    swell(bed, random, 0.15, 0.75);
    out.add(bed.left, gain, -0.6f);
    out.add(bed.right, gain, 0.6f);
    // The single drops go straight into out, after the swell, and so keep a steady level. Their
    // rate runs from 200 to 1700 per second.
    clicks(out, random, gain * 0.5f, 200 + 1500 * intensity, 3500, 0.9, 0.004);
}

void drops(Stereo &out, Random &random, float gain, double perSecond, double pitchLow, double pitchHigh, double ring)
{
    for (long start : eventTimes(out.frames(), random, perSecond)) {
        // Drawing the logarithm gives each octave the same chance; a plain draw would favour high
        // pitches. Both limits must be above zero.
        const double hz = std::exp(random.uniform(std::log(pitchLow), std::log(pitchHigh)));
        Signal drop = ping(hz, ring * random.uniform(0.5, 1.5));
        // A noise tick of 10 ms, pitched above the ring, gives the drop its impact.
        const Signal tap = burst(random, 0.01, 0.0005, 0.002, hz * 1.7, 1.0);
        for (std::size_t i = 0; i < tap.size() && i < drop.size(); ++i)
            drop[i] += tap[i] * 0.8f;
        // The power of 1.5 favours quiet drops: the lowest draw, 0.1, becomes 0.032.
        out.addEvent(drop, start, gain * float(std::pow(random.uniform(0.1, 1.0), 1.5)), randomPan(random, 0.9));
    }
}

void thunder(Stereo &out, Random &random, float gain, int count, double distance)
{
    const long n = long(out.frames());
    for (int k = 0; k < count; ++k) {
        const double length = random.uniform(4.0, 8.0);
        // Distance lowers the upper edge from 400 Hz to 150 Hz, so far thunder is duller.
        Signal rumble = colouredNoise(seconds(length), random, -6.0, 25, 400 - 250 * distance);
        double roll = 0;
        for (std::size_t i = 0; i < rumble.size(); ++i) {
            const double t = double(i) / sampleRate;
            // Random kicks, one in 2500 samples on average, pile up and leak away over about
            // 20,000. The level hovers near 0.0004 * 0.65 / 0.00005 = 5.2, and its wandering makes
            // the rumble roll.
            roll += (random.uniform() < 0.0004 ? random.uniform(0.3, 1.0) : 0.0);
            roll *= 0.99995;
            // The onset takes 0.05 s close by and 0.45 s at distance 1. By the end of the sound
            // the decay has reached e^-3.3, about 0.036.
            const double shape = std::min(1.0, t / (0.05 + 0.4 * distance)) * std::exp(-t / (length * 0.3));
            rumble[i] *= float(shape * (0.6 + roll));
        }
        // Only near strikes get a sharp crack, weighted from 0.8 at distance 0 down to 0.4 at the
        // limit.
        if (distance < 0.5) {
            const Signal crack = burst(random, 0.6, 0.002, 0.12, 1800, 0.5);
            addEvent(rumble, crack, 0, float(0.8 * (1 - distance)));
        }
        // Each strike starts within 10 to 60 per cent of its own share of the loop, so strikes
        // stay spread out. With two, the second begins between 55 and 80 per cent.
        const long start = long((k + random.uniform(0.1, 0.6)) * double(n) / count);
        out.addEvent(rumble, start, gain, randomPan(random, 0.5));
    }
}

void wind(Stereo &out, Random &random, float gain, double centreHz, double q, double gustRate, double depth)
{
    // Each channel draws its own noise and gusts, so the wind moves differently on either side.
    for (int channel = 0; channel < 2; ++channel) {
        Signal noise = colouredNoise(out.frames(), random, -3.0, 30, 12000);
        const Signal gust = smoothRandom(out.frames(), random, gustRate);
        Signal cutoff(out.frames());
        // The same gust curve sets pitch and loudness, so stronger wind also whistles higher. The
        // centre moves between 0.55 and 1.45 times centreHz.
        for (std::size_t i = 0; i < cutoff.size(); ++i)
            cutoff[i] = float(centreHz * (0.55 + 0.9 * gust[i]));
        sweep(noise, cutoff, q, Sweep::bandpass);
        // Squaring the gust keeps the wind low most of the time. With depth 0.2 a half-strength
        // gust gives 0.2 + 0.8 * 0.25 = 0.4.
        for (std::size_t i = 0; i < noise.size(); ++i)
            noise[i] *= float(depth + (1 - depth) * gust[i] * gust[i]);
        addTo(channel == 0 ? out.left : out.right, noise, gain);
    }
}

void waves(Stereo &out, Random &random, float gain, double periodSeconds, double brightness, double distance)
{
    const std::size_t n = out.frames();
    // One curve holds the height of the sea for both channels. Bumps last up to 1.4 periods, so
    // neighbours can overlap and their sum can exceed 1.
    Signal shape(n, 0.0f);
    for (long start : pulseTimes(n, random, periodSeconds, periodSeconds * 0.15)) {
        const double length = periodSeconds * random.uniform(0.9, 1.4);
        const double peak = random.uniform(0.25, 0.45);
        const double height = random.uniform(0.6, 1.0);
        Signal bump(seconds(length));
        for (std::size_t i = 0; i < bump.size(); ++i) {
            const double x = double(i) / double(bump.size());
            // The wave swells quadratically and falls back exponentially. Both branches give 1 at
            // the peak, and the factor (1 - x) brings the end to zero, so the curve has no steps.
            const double value
                = x < peak ? std::pow(x / peak, 2.0) : std::exp(-(x - peak) * 5.0) * (1 - x) / (1 - peak);
            bump[i] = float(height * value);
        }
        addEvent(shape, bump, start);
    }
    for (int channel = 0; channel < 2; ++channel) {
        Signal noise = colouredNoise(n, random, -2.0, 40, 16000);
        Signal cutoff(n);
        Signal delayed(n);
        // Each channel hears the waves up to 0.4 s late, which spreads them across the stereo
        // image.
        const long lag = long(random.uniform(0.0, 0.4) * sampleRate);
        // Adding n first keeps the unsigned index from going below zero, provided that the lag is
        // no longer than the loop.
        for (std::size_t i = 0; i < n; ++i)
            delayed[i] = shape[(i + n - std::size_t(lag)) % n];
        // Higher water opens the filter. At full height and brightness the cutoff is 5850 Hz at
        // distance 0 and 2490 Hz at distance 1.
        for (std::size_t i = 0; i < n; ++i)
            cutoff[i] = float(250 + (600 + 5000 * brightness) * delayed[i] * (1 - 0.6 * distance));
        sweep(noise, cutoff, 0.6, Sweep::lowpass);
        // The constant 0.12 leaves a faint wash between waves.
        for (std::size_t i = 0; i < n; ++i)
            noise[i] *= float(0.12 + delayed[i]);
        addTo(channel == 0 ? out.left : out.right, noise, gain);
    }
}

void babble(Stereo &out, Random &random, float gain, double lowHz, double highHz, double rateHz)
{
    for (int channel = 0; channel < 2; ++channel) {
        // Three independent layers at 0.6 have a combined power of 3 * 0.36 = 1.08, so the sum is
        // about as loud as one layer at full gain.
        for (int layer = 0; layer < 3; ++layer) {
            Signal noise = whiteNoise(out.frames(), random);
            const Signal wander = smoothRandom(out.frames(), random, rateHz * random.uniform(0.7, 1.4));
            Signal cutoff(out.frames());
            // Moves the centre evenly in pitch, not in Hz: between 200 and 3200 Hz the middle of
            // the curve gives 800 Hz.
            for (std::size_t i = 0; i < cutoff.size(); ++i)
                cutoff[i] = float(lowHz * std::pow(highHz / lowHz, wander[i]));
            sweep(noise, cutoff, 4.0, Sweep::bandpass);
            addTo(channel == 0 ? out.left : out.right, noise, gain * 0.6f);
        }
    }
}

void bubbles(Stereo &out, Random &random, float gain, double perSecond, double lowHz, double highHz,
             double decaySeconds)
{
    for (long start : eventTimes(out.frames(), random, perSecond)) {
        const double f0 = std::exp(random.uniform(std::log(lowHz), std::log(highHz)));
        const double decay = decaySeconds * random.uniform(0.6, 1.4);
        const double rise = random.uniform(0.5, 2.5);
        // The pitch climbs as the bubble fades: with rise 1 it is 1.3 times f0 after one decay
        // time and 2.5 times at the end. A 2 ms ramp softens the start, and at 5 decay times the
        // level is down to e^-5.
        const Signal bubble = tone(
            decay * 5, [=](double t) { return f0 * (1 + rise * t / decay * 0.3); },
            [=](double t) { return std::min(1.0, t / 0.002) * std::exp(-t / decay); });
        out.addEvent(bubble, start, gain * float(random.uniform(0.2, 1.0)), randomPan(random, 0.8));
    }
}

void clicks(Stereo &out, Random &random, float gain, double perSecond, double centreHz, double q, double lengthSeconds)
{
    for (long start : eventTimes(out.frames(), random, perSecond)) {
        const double length = lengthSeconds * random.uniform(0.5, 1.5);
        // No attack, so the noise starts at full level. It is cut after four decay times, at about
        // 2 per cent.
        const Signal click = burst(random, length * 4, 0.0, length, centreHz * random.uniform(0.7, 1.4), q);
        // Squaring makes most clicks faint and a few loud, ranging from 0.0025 to 1.
        out.addEvent(click, start, gain * float(std::pow(random.uniform(0.05, 1.0), 2.0)), randomPan(random, 0.9));
    }
}

void fire(Stereo &out, Random &random, float gain, double roar, double crackles, double brightness)
{
    // The roar gets its own buffer so that its swell moves neither the hiss and crackles below nor
    // earlier content of out.
    Stereo bed(out.frames());
    noiseBed(bed, random, 1.0f, -6.0, 30, 900, 0.8);
    swell(bed, random, 1.2, 0.35);
    out.add(bed.left, gain * float(roar), -0.5f);
    out.add(bed.right, gain * float(roar), 0.5f);
    noiseBed(out, random, gain * 0.08f, 0.0, 3000, 12000);
    // Two sizes of crackle: many short bright ticks, and pops a tenth as frequent that are deeper,
    // longer and louder.
    clicks(out, random, gain * 2.5f, 25 * crackles, 2500 + 3000 * brightness, 0.7, 0.0015);
    clicks(out, random, gain * 4.0f, 2.5 * crackles, 900 + 600 * brightness, 1.2, 0.006);
}

void birds(Stereo &out, Random &random, float gain, double lowHz, double highHz, double density, int voices)
{
    // density is the song rate of all the birds together, so it is divided among them; voices must
    // be at least 1.
    const double perVoice = density / voices;
    for (int v = 0; v < voices; ++v) {
        // Each bird has its own motif and sings it with small variations.
        struct Note
        {
            double from, to, length, trill, trillDepth, gap;
        };
        std::vector<Note> motif;
        const int notes = random.integer(1, 6);
        const double base = std::exp(random.uniform(std::log(lowHz), std::log(highHz)));
        for (int k = 0; k < notes; ++k) {
            const double from = base * random.uniform(0.8, 1.3);
            // Values in braces are evaluated from left to right, which fixes the order of the
            // random draws. About a third of the notes get a trill; a rate of 0 marks the others.
            motif.push_back({from, from * random.uniform(0.6, 1.6), random.uniform(0.03, 0.25),
                             random.chance(0.35) ? random.uniform(20, 60) : 0.0, random.uniform(0.03, 0.12),
                             random.uniform(0.02, 0.12)});
        }
        const int repeats = random.integer(1, 4);
        const float pan = randomPan(random, 0.9);
        const float level = float(random.uniform(0.3, 1.0));
        for (long start : eventTimes(out.frames(), random, perVoice)) {
            // at moves from note to note through the song and may run past the end of the loop.
            long at = start;
            // One factor for the whole song shifts the motif without changing its intervals.
            const double pitch = random.uniform(0.96, 1.04);
            for (int r = 0; r < repeats; ++r) {
                for (const Note &note : motif) {
                    const Note shaped = note;
                    // The pitch glides in a straight line from one end to the other with the trill
                    // on top. The squared sine starts and ends each note at zero, so it does not
                    // click.
                    const Signal chirp = tone(
                        shaped.length,
                        [=](double t) {
                            const double x = t / shaped.length;
                            const double glide = shaped.from + (shaped.to - shaped.from) * x;
                            return pitch * glide
                                * (1 + shaped.trillDepth * std::sin(2 * pi * shaped.trill * t) * (shaped.trill > 0));
                        },
                        [=](double t) { return std::pow(std::sin(pi * t / shaped.length), 2.0); }, {1.0, 0.12, 0.04});
                    out.addEvent(chirp, at, gain * level, pan);
                    at += long((shaped.length + shaped.gap) * sampleRate);
                }
                at += long(random.uniform(0.05, 0.3) * sampleRate);
            }
        }
    }
}

void insects(Stereo &out, Random &random, float gain, double carrierHz, double pulseHz, double chirpSeconds, int voices)
{
    const std::size_t n = out.frames();
    for (int v = 0; v < voices; ++v) {
        // The carrier runs on through the whole loop, so it needs a whole number of cycles to
        // close at the seam.
        const double carrier = loopFrequency(n, carrierHz * random.uniform(0.92, 1.08));
        const double pulse = pulseHz * random.uniform(0.9, 1.1);
        const double period = chirpSeconds * random.uniform(1.6, 3.0);
        const double offset = random.uniform(0.0, period);
        const double phase = random.uniform(0, 2 * pi);
        const double loopSeconds = double(n) / sampleRate;
        // Fits a whole number of chirps into the loop: a 3 s period in 10 s becomes 3 chirps, 3.33
        // s apart.
        const double chirpCycle = loopSeconds / std::max(1.0, std::round(loopSeconds / period));
        Signal voice(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = double(i) / sampleRate;
            const double inChirp = std::fmod(t + offset, chirpCycle);
            // Silence between chirps. The skip also keeps the sine below from turning negative
            // under the square root.
            if (inChirp >= chirpSeconds)
                continue;
            const double gate = std::sqrt(std::sin(pi * inChirp / chirpSeconds));
            // Only the positive half of each pulse sounds, and squaring softens its edges. Pulses
            // are timed from the start of the chirp, so their rate need not fit the loop.
            const double rising = std::max(0.0, std::sin(2 * pi * pulse * inChirp));
            const double pulses = rising * rising;
            voice[i] = float(gate * pulses * std::sin(2 * pi * carrier * t + phase));
        }
        out.add(voice, gain * float(random.uniform(0.4, 1.0)), randomPan(random, 0.9));
    }
}

void peepers(Stereo &out, Random &random, float gain, double pitchHz, int voices)
{
    for (int v = 0; v < voices; ++v) {
        const double pitch = pitchHz * random.uniform(0.9, 1.1);
        const float pan = randomPan(random, 0.9);
        const float level = float(random.uniform(0.3, 1.0));
        // Each voice calls at its own steady interval, which pulseTimes adjusts to fit the loop.
        for (long start : pulseTimes(out.frames(), random, random.uniform(0.8, 1.6), 0.05)) {
            // Over its 0.12 s the peep slides up from 0.85 to about 1.02 times the pitch.
            const Signal peep = tone(
                0.12, [=](double t) { return pitch * (0.85 + 1.4 * t); },
                [](double t) { return std::pow(std::sin(pi * t / 0.12), 2.0); }, {1.0, 0.08});
            out.addEvent(peep, start, gain * level, pan);
        }
    }
}

void croaks(Stereo &out, Random &random, float gain, double pitchHz, int voices)
{
    for (int v = 0; v < voices; ++v) {
        const double pitch = pitchHz * random.uniform(0.8, 1.25);
        const double pulse = random.uniform(15, 35);
        const double length = random.uniform(0.25, 0.7);
        const float pan = randomPan(random, 0.9);
        for (long start : eventTimes(out.frames(), random, random.uniform(0.2, 0.6))) {
            // Half-wave pulses at 15 to 35 Hz make the rattle. The floor at zero is required,
            // because a negative number raised to 1.5 is not a number. The envelope closes both
            // ends.
            const Signal croak = tone(
                length, [=](double) { return pitch; },
                [=](double t) {
                    return envelope(t, 0.03, 0.08, length) * std::pow(std::max(0.0, std::sin(2 * pi * pulse * t)), 1.5);
                },
                {1.0, 0.7, 0.5, 0.35, 0.2, 0.1});
            out.addEvent(croak, start, gain * float(random.uniform(0.4, 1.0)), pan);
        }
    }
}

void hum(Stereo &out, Random &random, float gain, double fundamentalHz, std::initializer_list<double> harmonics,
         double wobble)
{
    const std::size_t n = out.frames();
    // With the fundamental on a whole number of cycles, its multiples complete whole cycles too,
    // so the entire hum closes at the seam.
    const double f = loopFrequency(n, fundamentalHz);
    const Signal drift = smoothRandom(n, random, 0.3);
    // Each harmonic turns a phasor by a fixed step per sample.
    std::vector<std::complex<double>> phasors, steps;
    std::vector<double> amplitudes(harmonics);
    for (std::size_t k = 0; k < harmonics.size(); ++k) {
        // Random starting angles keep the harmonics from all peaking together.
        phasors.push_back(std::polar(1.0, random.uniform(0, 2 * pi)));
        steps.push_back(std::polar(1.0, 2 * pi * f * double(k + 1) / sampleRate));
    }
    Signal tone(n);
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0;
        for (std::size_t k = 0; k < phasors.size(); ++k) {
            // The imaginary part of the phasor is its sine, so each sample costs one complex
            // multiplication and no call to sin.
            sum += amplitudes[k] * phasors[k].imag();
            phasors[k] *= steps[k];
        }
        // wobble is the depth of the slow drift: 0 is steady, and 0.2 moves the level between 0.8
        // and 1.
        tone[i] = float(sum * (1 - wobble + wobble * drift[i]));
    }
    out.add(tone, gain, 0.0f);
}

void voices(Stereo &out, Random &random, float gain, int count, double distance)
{
    const std::size_t n = out.frames();
    for (int v = 0; v < count; ++v) {
        // Picks a low or a high speaking range with equal chance.
        const double pitch = random.chance(0.5) ? random.uniform(95, 140) : random.uniform(170, 250);
        const Signal intonation = smoothRandom(n, random, 0.8);
        const Signal syllables = smoothRandom(n, random, 5.0);
        const Signal phrases = smoothRandom(n, random, 0.25);
        const Signal vowel = smoothRandom(n, random, 4.0);
        Signal voice(n);
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            phase += pitch * (0.85 + 0.3 * intonation[i]) / sampleRate;
            // Keeps the phase within one cycle, as the table lookup in glottal expects.
            phase -= std::floor(phase);
            // The slow curve works as a switch, so a speaker falls silent whenever it drops to
            // 0.45 or below.
            const double talking = phrases[i] > 0.45 ? 1.0 : 0.0;
            voice[i] = float(glottal(phase) * syllables[i] * syllables[i] * talking);
        }
        Signal first = voice, second = voice;
        Signal f1(n), f2(n);
        // Two resonances shape the vowels and move in opposite directions: as the first climbs
        // from 350 to 850 Hz, the second falls from 2300 to 900 Hz.
        for (std::size_t i = 0; i < n; ++i) {
            f1[i] = float(350 + 500 * vowel[i]);
            f2[i] = float(900 + 1400 * (1 - vowel[i]));
        }
        sweep(first, f1, 5.0, Sweep::bandpass);
        sweep(second, f2, 6.0, Sweep::bandpass);
        addTo(first, second, 0.6f);
        // Distance takes off the highs, from 3500 Hz nearby to 1500 Hz at distance 1.
        filter(first, Biquad::lowpass(3500 - 2000 * distance));
        // The narrow formants pass only a few harmonics: make up for it.
        out.add(first, 4.0f * gain * float(random.uniform(0.5, 1.0)), randomPan(random, 0.8));
    }
}

void passes(Stereo &out, Random &random, float gain, double perSecond, double cutoffHz)
{
    for (long start : eventTimes(out.frames(), random, perSecond)) {
        const double length = random.uniform(3.0, 7.0);
        Signal left = colouredNoise(seconds(length), random, -4.0, 40, cutoffHz);
        // Both channels carry the same noise, so only their gains differ and the ear hears a
        // single moving source.
        Signal right = left;
        const bool toRight = random.chance(0.5);
        const double level = random.uniform(0.3, 1.0);
        for (std::size_t i = 0; i < left.size(); ++i) {
            const double x = double(i) / double(left.size());
            // A bell-shaped approach, loudest halfway and down to e^-4, about 0.018, at the start
            // and end.
            const double near = std::exp(-std::pow((x - 0.5) * 4.0, 2.0));
            const double position = toRight ? x : 1 - x;
            // Cosine and sine keep the total power constant along the path; halfway, both channels
            // stand at 0.707.
            left[i] *= float(level * near * std::cos(position * pi / 2));
            right[i] *= float(level * near * std::sin(position * pi / 2));
        }
        addEvent(out.left, left, start, gain);
        addEvent(out.right, right, start, gain);
    }
}

void steps(Stereo &out, Random &random, float gain, double periodSeconds, double crunch)
{
    bool leftFoot = true;
    for (long start : pulseTimes(out.frames(), random, periodSeconds, periodSeconds * 0.06)) {
        Signal thud = ping(random.uniform(70, 110), 0.04, 0.25);
        const Signal grit = burst(random, 0.25, 0.01, 0.06, 2500 + 2000 * crunch, 0.6);
        // thud and grit must have the same duration, 0.25 s, because the loop takes its length
        // from thud alone.
        for (std::size_t i = 0; i < thud.size(); ++i)
            thud[i] = thud[i] * 0.7f + grit[i] * float(crunch);
        out.addEvent(thud, start, gain * float(random.uniform(0.7, 1.0)), leftFoot ? -0.2f : 0.2f);
        leftFoot = !leftFoot;
    }
}

Signal bell(double hz, double decaySeconds, std::initializer_list<double> ratios)
{
    Signal result(seconds(decaySeconds * 5));
    int k = 0;
    for (double ratio : ratios) {
        // Higher partials start weaker and fade sooner: the third has a level of 1/3 and its decay
        // divided by 2.2. The explicit duration gives every partial the length of result.
        const Signal partial = ping(hz * ratio, decaySeconds / (1 + 0.6 * k), decaySeconds * 5);
        addTo(result, partial, float(1.0 / (1 + k)));
        ++k;
    }
    return result;
}

void scatter(Stereo &out, Random &random, const Signal &event, float gain, double perSecond, double spread)
{
    // The same recording is reused for every event; only its level and position vary.
    for (long start : eventTimes(out.frames(), random, perSecond))
        out.addEvent(event, start, gain * float(random.uniform(0.5, 1.0)), randomPan(random, spread));
}

void heartbeat(Stereo &out, Random &random, float gain, double perMinute)
{
    // The rate is rounded to whole beats per loop: 70 a minute in 10 s is 11.67 beats, which
    // becomes 12, or 72 a minute. The second, softer sound follows each beat by 0.28 s.
    for (long start : pulseTimes(out.frames(), random, 60.0 / perMinute, 0.01)) {
        out.addEvent(ping(55, 0.07, 0.4), start, gain, 0.0f);
        out.addEvent(ping(48, 0.09, 0.4), start + long(0.28 * sampleRate), gain * 0.7f, 0.0f);
    }
}

void strokes(Stereo &out, Random &random, float gain, double perSecond, double minSeconds, double maxSeconds,
             double centreHz, double q, double grain)
{
    for (long start : eventTimes(out.frames(), random, perSecond)) {
        const double length = random.uniform(minSeconds, maxSeconds);
        Signal stroke = whiteNoise(seconds(length), random);
        double texture = 1.0;
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            const double t = double(i) / sampleRate;
            // The level jumps about once in 100 samples and holds in between, which roughens the
            // noise. grain 0 leaves it smooth, and 1 allows drops to near silence.
            if (random.uniform() < 0.01)
                texture = 1.0 - grain * random.uniform();
            stroke[i] *= float(envelope(t, 0.02, length * 0.3, length) * texture);
        }
        Signal cutoff(stroke.size(), float(centreHz * random.uniform(0.8, 1.25)));
        // sweep warms up on the stroke's own end. The envelope has already faded that part, so it
        // must be applied first to keep the start quiet.
        sweep(stroke, cutoff, q, Sweep::bandpass);
        out.addEvent(stroke, start, gain * float(random.uniform(0.5, 1.0)), float(random.uniform(-0.4, 0.4)));
    }
}

} // namespace soundgen
