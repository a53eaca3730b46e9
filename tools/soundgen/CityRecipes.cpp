/*
 * Synthesises places, machines, vehicles and space scenes and enters them in the recipe book under
 * their names. The helpers at the top each add one kind of event or layer to a Stereo, at times
 * drawn from the Random, and the recipes stack them with noise beds, hums and voices at chosen
 * gains. Most of the character lies in these gains and in the order: swell, filter and reverb are
 * applied to the output as it stands, so a layer added afterwards escapes them. Recipes that must
 * shape one layer alone do so in a separate buffer or before adding the others.
 */
#include "Elements.h"
#include "Recipes.h"

#include <cmath>

// Streets, rooms, machines, vehicles, the nursery and space.
namespace soundgen {
namespace {

void horns(Stereo &o, Random &r, float gain, double perSecond)
{
    for (long start : eventTimes(o.frames(), r, perSecond)) {
        const double pitch = r.uniform(350, 480), length = r.uniform(0.2, 0.6);
        Signal horn = tone(
            length, [=](double) { return pitch; }, [=](double t) { return envelope(t, 0.01, 0.05, length); },
            {1.0, 0.7, 0.5, 0.4, 0.3});
        // A second tone 1.26 times higher, about a major third, makes the two-note chord of a car
        // horn: 400 Hz sounds with 504. It has the same envelope, so both notes start and stop
        // together.
        addTo(horn,
              tone(
                  length, [=](double) { return pitch * 1.26; },
                  [=](double t) { return envelope(t, 0.01, 0.05, length); }, {1.0, 0.6, 0.4}),
              0.7f);
        // Filtered after mixing, so that both notes are dulled alike, as if heard from some
        // distance.
        filter(horn, {Biquad::lowpass(1800)});
        o.addEvent(horn, start, gain, float(r.uniform(-0.8, 0.8)));
    }
}

void tick(Stereo &o, long at, float gain, double pitch, float pan)
{
    Signal t = ping(pitch, 0.003, 0.05);
    // The lower ping at 0.3 of the pitch gives the tick some body: 780 Hz under 2600.
    addTo(t, ping(pitch * 0.3, 0.012, 0.05), 0.6f);
    o.addEvent(t, at, gain, pan);
}

void clacks(Stereo &o, Random &r, float gain, double periodSeconds, double muffle)
{
    for (long start : pulseTimes(o.frames(), r, periodSeconds, 0.01)) {
        // Two knocks 0.12 seconds apart on opposite sides, like the two axles of a bogie crossing
        // a rail joint.
        for (int k = 0; k < 2; ++k) {
            Signal clack = ping(r.uniform(90, 130), 0.05, 0.3);
            // muffle runs from 0 to 1 and lowers the burst's frequency from 1200 to 500, so the
            // same knocks serve outside and inside a train.
            addTo(clack, burst(r, 0.3, 0.0, 0.015, 1200 - 700 * muffle, 0.8), 0.8f);
            o.addEvent(clack, start + long(k * 0.12 * sampleRate), gain, k == 0 ? -0.3f : 0.3f);
        }
    }
}

void chimes(Stereo &o, Random &r, float gain, double perSecond, double low, double high)
{
    // perSecond is an average rate, so the strikes come at irregular times. Each one draws its
    // pitch between low and high and its own place in the stereo field.
    for (long start : eventTimes(o.frames(), r, perSecond))
        o.addEvent(bell(r.uniform(low, high), 0.25, {1.0, 2.76, 5.4}), start, gain, float(r.uniform(-0.8, 0.8)));
}

void pages(Stereo &o, Random &r, float gain, double perSecond)
{
    for (long start : eventTimes(o.frames(), r, perSecond)) {
        const double length = r.uniform(0.4, 0.8);
        Signal sweepNoise = whiteNoise(seconds(length), r);
        Signal cutoff(sweepNoise.size());
        for (std::size_t i = 0; i < cutoff.size(); ++i) {
            const double x = double(i) / double(cutoff.size());
            // The cutoff climbs evenly from 600 to 3400 over the length of the page.
            cutoff[i] = float(600 + 2800 * x);
            // The flutter swings the level between 0.4 and 1.0. It is driven by x * length, the
            // time in seconds, so it stays at 31 Hz however long the page lasts.
            sweepNoise[i]
                *= float(envelope(x * length, 0.1, 0.3, length) * (0.7 + 0.3 * std::sin(2 * pi * 31 * x * length)));
        }
        sweep(sweepNoise, cutoff, 1.2, Sweep::bandpass);
        o.addEvent(sweepNoise, start, gain, float(r.uniform(-0.5, 0.5)));
    }
}

void phaserDrone(Stereo &o, Random &r, float gain, double centreHz, double rateHz)
{
    // Each side gets its own noise and its own motion, so the two drift independently and the
    // drone sounds wide.
    for (int channel = 0; channel < 2; ++channel) {
        Signal noise = colouredNoise(o.frames(), r, -3, 30, 8000);
        const Signal motion = smoothRandom(o.frames(), r, rateHz);
        Signal cutoff(o.frames());
        // The exponent makes the movement even in pitch: motion 0 gives half the centre, 0.5 the
        // centre and 1 double. With a centre of 600 that is 300 to 1200.
        for (std::size_t i = 0; i < cutoff.size(); ++i)
            cutoff[i] = float(centreHz * std::pow(4.0, motion[i] - 0.5));
        sweep(noise, cutoff, 6.0, Sweep::bandpass);
        addTo(channel == 0 ? o.left : o.right, noise, gain);
    }
}

} // namespace

void addCityRecipes(RecipeBook &b)
{
    b["Car Ride"] = {24, [](Stereo &o, Random &r) {
                         noiseBed(o, r, 0.5f, -5, 25, 1500, 0.6);
                         hum(o, r, 0.08f, 38, {1.0, 0.6, 0.4, 0.2}, 0.3);
                         // Comes before the passing cars, so the road noise and the engine swell
                         // together and the cars keep their own level.
                         swell(o, r, 0.2, 0.7);
                         passes(o, r, 0.15f, 0.1, 1200);
                     }};
    b["City Ambience"] = {26, [](Stereo &o, Random &r) {
                              noiseBed(o, r, 0.3f, -6, 30, 700);
                              passes(o, r, 0.15f, 0.3, 2000);
                              horns(o, r, 0.04f, 0.08);
                              voices(o, r, 0.015f, 3, 0.8);
                              reverb(o, 0.8, 0.6, 0.2);
                          }};
    b["Street Ambience"] = {24, [](Stereo &o, Random &r) {
                                noiseBed(o, r, 0.15f, -5, 40, 1500);
                                passes(o, r, 0.3f, 0.4, 4000);
                                steps(o, r, 0.08f, 0.6, 0.3);
                                voices(o, r, 0.03f, 3, 0.3);
                                reverb(o, 0.6, 0.5, 0.1);
                            }};
    b["Hotel Lobby Ambience"] = {26, [](Stereo &o, Random &r) {
                                     noiseBed(o, r, 0.05f, -5, 60, 2000);
                                     voices(o, r, 0.03f, 7, 0.6);
                                     steps(o, r, 0.03f, 0.7, 0.15);
                                     // At 0.05 per second a bell is heard about every 20 seconds,
                                     // and the narrow pitch range makes it sound like the same
                                     // bell each time.
                                     chimes(o, r, 0.05f, 0.05, 2100, 2300);
                                     reverb(o, 0.9, 0.3, 0.35);
                                 }};
    b["Clock"] = {24, [](Stereo &o, Random &r) {
                      noiseBed(o, r, 0.01f, -5, 50, 3000);
                      const std::size_t n = o.frames();
                      // One tick for each whole second, alternating between two pitches. An even
                      // number of seconds, such as the 24 here, lets the tick and tock carry on
                      // unbroken when the sound repeats.
                      for (std::size_t second = 0; second < n / sampleRate; ++second) {
                          tick(o, long(second * sampleRate), 0.5f, second % 2 ? 2600 : 3100, 0.0f);
                      }
                      reverb(o, 0.4, 0.5, 0.1);
                  }};
    b["Dishwasher"] = {24, [](Stereo &o, Random &r) {
                           hum(o, r, 0.05f, 50, {1.0, 0.8, 0.3, 0.2}, 0.1);
                           for (int channel = 0; channel < 2; ++channel) {
                               Signal spray = colouredNoise(o.frames(), r, -2, 200, 6000);
                               // The second channel is given a different offset, so the spray does
                               // not rise and fall on both sides at once.
                               const Signal arm = lfo(o.frames(), 12, channel * 0.5);
                               Signal cutoff(o.frames());
                               for (std::size_t i = 0; i < cutoff.size(); ++i) {
                                   // The same curve drives brightness and level. At 0 the cutoff
                                   // is 500 with a gain of 0.4, at 1 it is 2300 with full gain, so
                                   // the spray grows clearer as it gets louder.
                                   cutoff[i] = float(500 + 1800 * arm[i]);
                                   spray[i] *= 0.4f + 0.6f * arm[i];
                               }
                               sweep(spray, cutoff, 1.2, Sweep::bandpass);
                               addTo(channel == 0 ? o.left : o.right, spray, 0.4f);
                           }
                           bubbles(o, r, 0.03f, 3, 200, 500, 0.02);
                           // Placed last so that it dulls the hum and bubbles along with the
                           // spray, like a closed door.
                           filter(o, {Biquad::lowpass(3000)});
                       }};
    b["Harbor"] = {32, [](Stereo &o, Random &r) {
                       waves(o, r, 0.3f, 4.0, 0.2, 0.6);
                       babble(o, r, 0.03f, 300, 1200, 3);
                       // The period equals the 32 seconds of the recipe, so the horn blows once
                       // per loop, starting 6 seconds in.
                       for (long start : pulseTimes(o.frames(), r, 32.0, 0.0)) {
                           Signal horn = tone(
                               3.0, [](double) { return 98.0; }, [](double t) { return envelope(t, 0.3, 1.0, 3.0); },
                               {1.0, 0.8, 0.6, 0.5, 0.4, 0.3, 0.2});
                           filter(horn, {Biquad::lowpass(900)});
                           o.addEvent(horn, start + long(6 * sampleRate), 0.08f, -0.5f);
                       }
                       chimes(o, r, 0.03f, 0.15, 1400, 1800);
                       reverb(o, 0.9, 0.5, 0.25);
                   }};
    b["Library"] = {26, [](Stereo &o, Random &r) {
                        noiseBed(o, r, 0.05f, -6, 40, 800);
                        pages(o, r, 0.08f, 0.15);
                        steps(o, r, 0.015f, 0.75, 0.05);
                        strokes(o, r, 0.02f, 0.5, 0.1, 0.3, 4000, 2.0, 0.5);
                        reverb(o, 0.9, 0.5, 0.3);
                    }};
    b["Marina"] = {26, [](Stereo &o, Random &r) {
                       waves(o, r, 0.25f, 3.0, 0.3, 0.5);
                       wind(o, r, 0.12f, 700, 0.8, 0.2, 0.3);
                       chimes(o, r, 0.04f, 0.6, 1500, 3200);
                       clicks(o, r, 0.1f, 0.8, 800, 2.0, 0.01);
                   }};
    b["Market"] = {24, [](Stereo &o, Random &r) {
                       noiseBed(o, r, 0.05f, -4, 60, 3000);
                       voices(o, r, 0.035f, 8, 0.3);
                       chimes(o, r, 0.02f, 0.5, 2500, 5000);
                       steps(o, r, 0.02f, 0.5, 0.4);
                       reverb(o, 0.5, 0.5, 0.1);
                   }};
    b["Medieval Village"] = {26, [](Stereo &o, Random &r) {
                                 wind(o, r, 0.1f, 700, 0.7, 0.15, 0.3);
                                 birds(o, r, 0.1f, 2200, 4500, 0.3, 3);
                                 voices(o, r, 0.02f, 3, 0.6);
                                 // Seven in ten beats are struck, which leaves irregular gaps in
                                 // an otherwise regular hammering.
                                 for (long start : pulseTimes(o.frames(), r, 1.1, 0.03))
                                     if (r.chance(0.7))
                                         o.addEvent(bell(1250, 0.12, {1.0, 2.3, 3.9, 5.1}), start, 0.05f, 0.6f);
                                 // A second, quicker rhythm on the other side, with no beats left
                                 // out.
                                 for (long start : pulseTimes(o.frames(), r, 0.36, 0.01))
                                     o.addEvent(burst(r, 0.06, 0.0, 0.008, 900, 2.0), start, 0.12f, -0.3f);
                                 reverb(o, 0.7, 0.5, 0.15);
                             }};
    b["Railroad"] = {26, [](Stereo &o, Random &r) {
                         noiseBed(o, r, 0.3f, -5, 25, 2000);
                         // Applied before the clacks and the wind, so that the rumble swells while
                         // the knocks stay even.
                         swell(o, r, 0.15, 0.5);
                         clacks(o, r, 0.4f, 0.9, 0.0);
                         wind(o, r, 0.04f, 3200, 12.0, 0.3, 0.0);
                     }};
    b["Train Cabin"] = {24, [](Stereo &o, Random &r) {
                            noiseBed(o, r, 0.5f, -6, 25, 500, 0.5);
                            // Full muffling sets the knocks at 500, and the lowpass at the end
                            // then takes the highs off the whole cabin.
                            clacks(o, r, 0.25f, 1.2, 1.0);
                            hum(o, r, 0.03f, 72, {1.0, 0.4, 0.2}, 0.2);
                            filter(o, {Biquad::lowpass(1800)});
                        }};
    b["Crowd"] = {24, [](Stereo &o, Random &r) {
                      noiseBed(o, r, 0.01f, -3, 100, 3000);
                      voices(o, r, 0.035f, 10, 0.4);
                      reverb(o, 0.8, 0.4, 0.25);
                  }};

    b["Hairdryer"] = {24, [](Stereo &o, Random &r) {
                          noiseBed(o, r, 0.5f, 0, 200, 9000, 0.3);
                          hum(o, r, 0.06f, 590, {1.0, 0.4, 0.2}, 0.1);
                          hum(o, r, 0.04f, 120, {1.0, 0.5}, 0.05);
                      }};
    b["Humming"]
        = {32, [](Stereo &o, Random &) {
               // A slow lullaby hummed on "mm": a voice-like tone through a nasal formant.
               static const double melody[] = {0, 2, 4, 2, 0, -3, -5, -3, 0, 0, 2, 4, 7, 4, 2, 0};
               const double root = 196.0, beat = 2.0;
               // Sixteen notes of 2 seconds fill the 32 seconds of the recipe, so a change to the
               // melody or the beat must keep that product.
               for (int k = 0; k < 16; ++k) {
                   // Twelve semitones double the frequency: 7 gives about 294 Hz from the root of
                   // 196, and -5 about 147.
                   const double pitch = root * std::pow(2.0, melody[k] / 12.0);
                   // Each note lasts 2.1 seconds against a beat of 2, so its end overlaps the
                   // start of the next and the line stays joined.
                   const double length = beat * 1.05;
                   Signal note = tone(
                       length, [=](double t) { return pitch * (1 + 0.006 * std::sin(2 * pi * 5 * t)); },
                       [=](double t) { return envelope(t, 0.25, 0.5, length); }, {1.0, 0.5, 0.3, 0.15, 0.08, 0.05});
                   filter(note, {Biquad::peaking(260, 1.5, 6), Biquad::lowpass(1600)});
                   o.addEvent(note, long(k * beat * sampleRate), 0.3f, 0.0f);
               }
               reverb(o, 0.7, 0.5, 0.2);
           }};
    b["Womb"] = {24, [](Stereo &o, Random &r) {
                     // Held in its own buffer, so the pulse shapes the rushing noise and not the
                     // heartbeat.
                     Stereo whoosh(o.frames());
                     noiseBed(whoosh, r, 1.0f, -4, 30, 450, 0.3);
                     // 72 beats a minute make 28.8 in 24 seconds. The nearest whole number keeps
                     // the pulse close to the heartbeat while it still closes at the loop's end.
                     const Signal pulse = lfo(o.frames(), 29);
                     for (std::size_t i = 0; i < o.frames(); ++i) {
                         // The gain moves between 0.25 and 0.5 as the pulse goes from 0 to 1, so
                         // the noise never falls silent between beats.
                         o.left[i] += whoosh.left[i] * 0.5f * (0.5f + 0.5f * pulse[i]);
                         o.right[i] += whoosh.right[i] * 0.5f * (0.5f + 0.5f * pulse[i]);
                     }
                     heartbeat(o, r, 0.6f, 72);
                 }};

    b["Spaceship"] = {26, [](Stereo &o, Random &r) {
                          hum(o, r, 0.2f, 55, {1.0, 0.7, 0.5, 0.35, 0.25, 0.15}, 0.2);
                          phaserDrone(o, r, 0.3f, 600, 0.08);
                          noiseBed(o, r, 0.1f, -4, 30, 3000);
                          // A short beep about every 10 seconds on average, very quiet and off to
                          // one side.
                          for (long start : eventTimes(o.frames(), r, 0.1))
                              o.addEvent(tone(
                                             0.12, [](double) { return 1760.0; },
                                             [](double t) { return envelope(t, 0.005, 0.03, 0.12); }),
                                         start, 0.02f, 0.4f);
                      }};
    b["Starship"] = {26, [](Stereo &o, Random &r) {
                         hum(o, r, 0.3f, 41, {1.0, 0.8, 0.6, 0.3, 0.2}, 0.1);
                         const Signal power = lfo(o.frames(), 15);
                         // Scales the output in place between 0.75 and 1.0. It has to run while
                         // the low hum is the only layer, or the noise bed and the high whine
                         // would throb as well.
                         for (std::size_t i = 0; i < o.frames(); ++i) {
                             const float g = 0.75f + 0.25f * power[i];
                             o.left[i] *= g;
                             o.right[i] *= g;
                         }
                         noiseBed(o, r, 0.15f, -6, 20, 400);
                         hum(o, r, 0.01f, 1320, {1.0, 0.3}, 0.8);
                         reverb(o, 0.9, 0.3, 0.2);
                     }};
    b["Outer Space"] = {32, [](Stereo &o, Random &r) {
                            // Each note is a pair of hums 0.3 percent apart, which beat slowly
                            // against each other: 110 and 110.33 Hz swell about once in 3 seconds.
                            // Higher notes beat faster, so the chord keeps shifting.
                            for (double hz : {73.4, 110.0, 146.8, 220.0, 277.2}) {
                                const double a = loopFrequency(o.frames(), hz),
                                             c = loopFrequency(o.frames(), hz * 1.003);
                                Stereo pad(o.frames());
                                hum(pad, r, 1.0f, a, {1.0}, 0.8);
                                hum(pad, r, 1.0f, c, {1.0}, 0.8);
                                // One side of the pad is taken as a single source and placed at
                                // random, which spreads the five notes across the stereo field.
                                o.add(pad.left, 0.05f, float(r.uniform(-0.7, 0.7)));
                            }
                            noiseBed(o, r, 0.05f, -6, 20, 200);
                            chimes(o, r, 0.015f, 0.08, 1800, 3600);
                            reverb(o, 0.95, 0.2, 0.4);
                        }};
}

} // namespace soundgen
