#pragma once

#include "Dsp.h"

// The sound sources the recipes are made of. Each adds its part to a stereo
// loop; gains are relative, since every finished loop is normalised.
namespace soundgen {

// Steady noise with a spectral tilt and band, decorrelated between channels
// by the given amount (0 = mono, 1 = independent).
void noiseBed(Stereo &out, Random &random, float gain, double slopeDbPerOctave, double lowHz, double highHz,
              double width = 1.0);
// Multiplies the loop by a slow random swell between depth and 1.
void swell(Stereo &out, Random &random, double rateHz, double depth);

// The hiss of falling rain; intensity 0..1 makes it denser and brighter.
void rainBed(Stereo &out, Random &random, float gain, double intensity);
// Single drops hitting a surface that rings at pitchLow..pitchHigh.
void drops(Stereo &out, Random &random, float gain, double perSecond, double pitchLow, double pitchHigh, double ring);
// Rolling thunder, count claps over the loop.
void thunder(Stereo &out, Random &random, float gain, int count, double distance);
// Gusting wind: band-passed noise whose centre and level wander.
void wind(Stereo &out, Random &random, float gain, double centreHz, double q, double gustRate, double depth);
// Breaking waves with the given mean period in seconds.
void waves(Stereo &out, Random &random, float gain, double periodSeconds, double brightness, double distance);
// Babbling water: noise whose resonance jumps quickly, with bubbles.
void babble(Stereo &out, Random &random, float gain, double lowHz, double highHz, double rateHz);
// Rising bubble tones.
void bubbles(Stereo &out, Random &random, float gain, double perSecond, double lowHz, double highHz,
             double decaySeconds);
// Fire: a low roar with crackles and pops.
void fire(Stereo &out, Random &random, float gain, double roar, double crackles, double brightness);
// Short clicks (crackle, crinkle, fizz) band-passed around a centre.
void clicks(Stereo &out, Random &random, float gain, double perSecond, double centreHz, double q, double lengthSeconds);

// Birds singing motifs in a frequency range; density in songs per second.
void birds(Stereo &out, Random &random, float gain, double lowHz, double highHz, double density, int voices);
// Crickets or cicadas: a carrier pulsed in chirps.
void insects(Stereo &out, Random &random, float gain, double carrierHz, double pulseHz, double chirpSeconds,
             int voices);
// Tree frogs peeping (rising whistles) or frogs croaking (low pulsed tones).
void peepers(Stereo &out, Random &random, float gain, double pitchHz, int voices);
void croaks(Stereo &out, Random &random, float gain, double pitchHz, int voices);

// A machine hum: harmonics of a fundamental that completes whole cycles over the loop.
void hum(Stereo &out, Random &random, float gain, double fundamentalHz, std::initializer_list<double> harmonics,
         double wobble);
// Distant voices murmuring.
void voices(Stereo &out, Random &random, float gain, int count, double distance);
// Passing vehicles: swelling noise that travels across the stereo field.
void passes(Stereo &out, Random &random, float gain, double perSecond, double cutoffHz);
// Steps on a surface: thuds with a crunch of the given brightness.
void steps(Stereo &out, Random &random, float gain, double periodSeconds, double crunch);
// A struck bell with inharmonic partials.
Signal bell(double hz, double decaySeconds, std::initializer_list<double> ratios);
// Places copies of an event at random times.
void scatter(Stereo &out, Random &random, const Signal &event, float gain, double perSecond, double spread);

// A low double beat, lub-dub, at the given rate per minute.
void heartbeat(Stereo &out, Random &random, float gain, double perMinute);

// A frequency that completes whole cycles over the loop, near the wished one.
double loopFrequency(std::size_t frames, double hz);

// Strokes of a textured sound (chalk, pencil, scratching): noise bursts with a
// grainy envelope, band-passed around a centre, at random times.
void strokes(Stereo &out, Random &random, float gain, double perSecond, double minSeconds, double maxSeconds,
             double centreHz, double q, double grain);

} // namespace soundgen
