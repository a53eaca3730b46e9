/*
 * Fills the recipe book with loops of woodland, weather, fire and animals. A recipe builds its
 * sound up in one stereo buffer, adding continuous beds and scattered events. The order of calls
 * is part of the result: a filter, swell or reverb given the output buffer works on what has been
 * mixed so far, and layers added later stay clear of it. The layers of a recipe draw from one
 * Random in turn, so adding, removing or reordering a call that draws also alters the layers after
 * it.
 */
#include "Elements.h"
#include "Recipes.h"

#include <cmath>

// Forests, fields, weather and fire.
namespace soundgen {
namespace {

// Fixes the last three settings of wind so that a recipe picks just the gain and the centre; the
// callers here use centres from 600 to 1100.
void leaves(Stereo &o, Random &r, float gain, double centre)
{
    wind(o, r, gain, centre, 0.7, 0.12, 0.25);
}

// Adds phrases of three hoots at random times, a little to the left. The pitch is drawn once per
// phrase, so its three hoots match.
void owl(Stereo &o, Random &r, float gain)
{
    for (long start : eventTimes(o.frames(), r, 0.12)) {
        const double pitch = r.uniform(360, 430);
        for (int k = 0; k < 3; ++k) {
            // The middle hoot is the long one. Hoots start 0.55 s apart, so it runs from 0.55 to
            // 1.05 s and ends 0.05 s before the third; a length above 0.55 would overlap it.
            const double length = k == 1 ? 0.5 : 0.3;
            // The pitch falls by 5% per second, not per hoot: from 400 Hz, the 0.5 s hoot ends at
            // 390 Hz.
            const Signal hoot = tone(
                length, [=](double t) { return pitch * (1 - 0.05 * t); },
                [=](double t) { return envelope(t, 0.06, 0.15, length); }, {1.0, 0.15});
            // A phrase that begins near the end of the loop needs no special case, because
            // addEvent wraps the rest of it to the start.
            o.addEvent(hoot, start + long(k * 0.55 * sampleRate), gain, -0.4f);
        }
    }
}

// Adds two-note calls a little to the right. Pitches, spacing and pan are fixed; chance decides
// only when a call starts.
void cuckoo(Stereo &o, Random &r, float gain)
{
    for (long start : eventTimes(o.frames(), r, 0.15)) {
        for (int k = 0; k < 2; ++k) {
            // From 690 to 560 Hz is a drop of about 3.6 semitones, between a minor and a major
            // third.
            const double pitch = k == 0 ? 690 : 560;
            const Signal call = tone(
                0.28, [=](double) { return pitch; }, [](double t) { return envelope(t, 0.03, 0.15, 0.28); },
                {1.0, 0.1});
            // Each note lasts 0.28 s and the second starts at 0.35 s, which leaves a gap of 0.07
            // s.
            o.addEvent(call, start + long(k * 0.35 * sampleRate), gain, 0.5f);
        }
    }
}

// Adds phrases of one to four notes that share pitch, length and bend, with a new pan for each
// note. The low and high limits hold for the starting pitch; the bend can carry a note past them.
void calls(Stereo &o, Random &r, float gain, double low, double high, double perSecond)
{
    // Large birds: lower, harmonic-rich calls.
    for (long start : eventTimes(o.frames(), r, perSecond)) {
        // The bend is the relative change of pitch over one note: 600 Hz with a bend of 0.3 ends
        // at 780 Hz, and with -0.3 at 420 Hz.
        const double pitch = r.uniform(low, high), length = r.uniform(0.15, 0.4), bend = r.uniform(-0.4, 0.4);
        const int count = r.integer(1, 4);
        for (int k = 0; k < count; ++k) {
            const Signal call = tone(
                length, [=](double t) { return pitch * (1 + bend * t / length); },
                [=](double t) { return envelope(t, 0.02, length * 0.5, length); }, {1.0, 0.6, 0.4, 0.2});
            // Stepping by the length plus 0.08 s keeps the same short gap whatever length was
            // drawn: notes of 0.3 s start at 0, 0.38 and 0.76 s.
            o.addEvent(call, start + long(k * (length + 0.08) * sampleRate), gain, float(r.uniform(-0.8, 0.8)));
        }
    }
}

// Confines the noise to 18 to 160 Hz, with a falling slope that favours the lowest part of that
// band.
void rumble(Stereo &o, Random &r, float gain)
{
    noiseBed(o, r, gain, -6.0, 18, 160, 0.5);
}

} // namespace

// The names are the map's keys: using one twice keeps just the later entry, and renaming one
// changes what a lookup in recipes() finds. Recipe::make is a plain function pointer, so these
// lambdas can't capture anything; whatever they need must come from the buffer, the Random or
// constants.
void addNatureRecipes(RecipeBook &b)
{
    b["Forest"] = {24, [](Stereo &o, Random &r) {
                       leaves(o, r, 0.3f, 900);
                       birds(o, r, 0.25f, 2000, 5000, 0.6, 5);
                       // Reverb comes last so that the leaves and birds share one space; a layer
                       // added after it would stay dry.
                       reverb(o, 0.7, 0.5, 0.15);
                   }};
    b["Calm Forest"] = {26, [](Stereo &o, Random &r) {
                            leaves(o, r, 0.35f, 600);
                            birds(o, r, 0.18f, 1800, 4000, 0.25, 3);
                            reverb(o, 0.85, 0.6, 0.25);
                        }};
    b["European Forest"] = {26, [](Stereo &o, Random &r) {
                                leaves(o, r, 0.35f, 800);
                                birds(o, r, 0.22f, 1500, 4000, 0.5, 4);
                                cuckoo(o, r, 0.12f);
                                reverb(o, 0.8, 0.5, 0.2);
                            }};
    b["Jungle"] = {26, [](Stereo &o, Random &r) {
                       noiseBed(o, r, 0.15f, -3, 200, 6000);
                       insects(o, r, 0.06f, 5600, 70, 2.0, 4);
                       birds(o, r, 0.2f, 900, 3500, 0.9, 6);
                       calls(o, r, 0.08f, 450, 900, 0.25);
                       croaks(o, r, 0.1f, 150, 2);
                       reverb(o, 0.8, 0.3, 0.2);
                   }};
    b["Morning Forest"] = {24, [](Stereo &o, Random &r) {
                               leaves(o, r, 0.2f, 700);
                               birds(o, r, 0.25f, 2500, 6500, 1.4, 9);
                               reverb(o, 0.75, 0.5, 0.2);
                           }};
    b["Dawn"] = {26, [](Stereo &o, Random &r) {
                     noiseBed(o, r, 0.1f, -5, 60, 2000);
                     birds(o, r, 0.25f, 2200, 4500, 0.3, 3);
                     reverb(o, 0.9, 0.4, 0.3);
                 }};
    b["Sunny Day"] = {24, [](Stereo &o, Random &r) {
                          leaves(o, r, 0.2f, 1100);
                          insects(o, r, 0.05f, 4600, 28, 0.6, 4);
                          birds(o, r, 0.2f, 2500, 5000, 0.4, 4);
                      }};
    b["Leaves"] = {24, [](Stereo &o, Random &r) {
                       wind(o, r, 0.3f, 1500, 0.8, 0.3, 0.1);
                       // The rustle gets its own buffer so that swell can shape it without
                       // touching the wind already in o. It must have the same frame count as o:
                       // add would cut off a longer one and restart a shorter one partway through.
                       Stereo rustle(o.frames());
                       clicks(rustle, r, 1.0f, 900, 3200, 0.6, 0.0015);
                       swell(rustle, r, 0.5, 0.05);
                       // A pan of 0.3 instead of 1 narrows the rustle. Its left channel reaches
                       // the left at 0.7 * 1.21 = 0.84 and the right at 0.7 * 0.74 = 0.52, and its
                       // right channel mirrors this.
                       o.add(rustle.left, 0.7f, -0.3f);
                       o.add(rustle.right, 0.7f, 0.3f);
                   }};
    b["Swamp"] = {26, [](Stereo &o, Random &r) {
                      noiseBed(o, r, 0.08f, -4, 80, 3000);
                      croaks(o, r, 0.18f, 110, 5);
                      insects(o, r, 0.04f, 3800, 45, 1.2, 3);
                      bubbles(o, r, 0.05f, 0.8, 150, 400, 0.04);
                      reverb(o, 0.6, 0.7, 0.15);
                  }};
    b["Desert"] = {26, [](Stereo &o, Random &r) {
                       wind(o, r, 0.6f, 420, 3.0, 0.1, 0.2);
                       // As with the rustle in Leaves, a separate buffer lets the sand swell
                       // independently of the wind.
                       Stereo sand(o.frames());
                       noiseBed(sand, r, 0.1f, 1.0, 2500, 14000);
                       swell(sand, r, 0.2, 0.1);
                       // The wider pan of 0.5 gives each sand channel a gain of 1.31 on its own
                       // side and 0.54 on the other.
                       o.add(sand.left, 1.0f, -0.5f);
                       o.add(sand.right, 1.0f, 0.5f);
                   }};
    b["Earthquake"] = {
        26, [](Stereo &o, Random &r) {
            rumble(o, r, 1.0f);
            // At this point o holds the rumble alone, so the swell leaves the thunder, clicks and
            // creaks below unchanged.
            swell(o, r, 0.3, 0.3);
            thunder(o, r, 0.8f, 3, 1.0);
            clicks(o, r, 0.3f, 6, 1200, 1.5, 0.01);
            for (long start : eventTimes(o.frames(), r, 0.2)) {
                const double pitch = r.uniform(70, 140), length = r.uniform(0.8, 2.0);
                // The pitch climbs 30% over the creak, for example from 100 to 130 Hz. The 17 Hz
                // sine moves the level between 0.2 and 1.0 of the envelope, which roughens the
                // tone without ever silencing it.
                const Signal creak = tone(
                    length, [=](double t) { return pitch * (1 + 0.3 * t / length); },
                    [=](double t) { return envelope(t, 0.2, 0.4, length) * (0.6 + 0.4 * std::sin(2 * pi * 17 * t)); },
                    {1.0, 0.5, 0.3, 0.2});
                o.addEvent(creak, start, 0.1f, float(r.uniform(-0.6, 0.6)));
            }
        }};
    b["Night"] = {24, [](Stereo &o, Random &r) {
                      noiseBed(o, r, 0.05f, -5, 60, 1500);
                      insects(o, r, 0.05f, 4300, 32, 0.25, 6);
                      owl(o, r, 0.12f);
                      reverb(o, 0.9, 0.5, 0.25);
                  }};
    b["African Forest"] = {26, [](Stereo &o, Random &r) {
                               noiseBed(o, r, 0.1f, -3, 150, 5000);
                               insects(o, r, 0.04f, 6200, 85, 1.5, 3);
                               birds(o, r, 0.2f, 1000, 3200, 0.7, 6);
                               calls(o, r, 0.1f, 550, 950, 0.2);
                               reverb(o, 0.8, 0.4, 0.2);
                           }};
    b["African Nature"] = {24, [](Stereo &o, Random &r) {
                               wind(o, r, 0.25f, 500, 0.8, 0.1, 0.3);
                               insects(o, r, 0.05f, 5000, 30, 0.8, 5);
                               birds(o, r, 0.15f, 1400, 3000, 0.35, 3);
                               calls(o, r, 0.08f, 280, 420, 0.1);
                           }};
    b["Afternoon Forest"] = {24, [](Stereo &o, Random &r) {
                                 leaves(o, r, 0.3f, 750);
                                 insects(o, r, 0.03f, 6800, 110, 3.0, 2);
                                 birds(o, r, 0.15f, 1600, 3600, 0.3, 3);
                                 reverb(o, 0.8, 0.5, 0.2);
                             }};
    b["Forest After Rain"] = {24, [](Stereo &o, Random &r) {
                                  leaves(o, r, 0.15f, 650);
                                  drops(o, r, 0.2f, 3.5, 1200, 4200, 0.02);
                                  birds(o, r, 0.2f, 2000, 4800, 0.45, 4);
                                  babble(o, r, 0.02f, 600, 2200, 3);
                                  reverb(o, 0.8, 0.4, 0.2);
                              }};
    b["Hiking"] = {24, [](Stereo &o, Random &r) {
                       steps(o, r, 0.5f, 0.55, 0.9);
                       leaves(o, r, 0.2f, 850);
                       birds(o, r, 0.15f, 2000, 5000, 0.35, 3);
                   }};
    b["Meadow Ambience"] = {24, [](Stereo &o, Random &r) {
                                wind(o, r, 0.2f, 1000, 0.6, 0.15, 0.3);
                                insects(o, r, 0.04f, 7000, 40, 0.9, 5);
                                birds(o, r, 0.18f, 3000, 7000, 0.5, 3);
                            }};

    b["Storm"] = {24, [](Stereo &o, Random &r) {
                      rainBed(o, r, 0.6f, 1.0);
                      wind(o, r, 0.6f, 500, 0.8, 0.2, 0.2);
                      thunder(o, r, 0.9f, 3, 0.3);
                  }};
    b["Heavy Rain"] = {24, [](Stereo &o, Random &r) {
                           rainBed(o, r, 0.7f, 0.9);
                           drops(o, r, 0.12f, 40, 400, 1400, 0.01);
                       }};
    b["Light Rain"] = {24, [](Stereo &o, Random &r) {
                           rainBed(o, r, 0.5f, 0.35);
                           drops(o, r, 0.15f, 10, 900, 3000, 0.012);
                       }};
    b["Summer Rain"] = {24, [](Stereo &o, Random &r) {
                            rainBed(o, r, 0.6f, 0.6);
                            drops(o, r, 0.12f, 20, 2000, 5000, 0.008);
                            thunder(o, r, 0.6f, 1, 0.9);
                        }};
    b["Spring Rain"] = {26, [](Stereo &o, Random &r) {
                            rainBed(o, r, 0.5f, 0.5);
                            drops(o, r, 0.1f, 12, 1500, 4000, 0.01);
                            birds(o, r, 0.1f, 2500, 5000, 0.2, 2);
                        }};
    b["Thunderstorm"] = {26, [](Stereo &o, Random &r) {
                             rainBed(o, r, 0.6f, 0.8);
                             thunder(o, r, 1.0f, 5, 0.35);
                         }};
    b["Rain On Umbrella"] = {24, [](Stereo &o, Random &r) {
                                 rainBed(o, r, 0.25f, 0.4);
                                 // The drops carry a higher gain than the bed here, as in the tent
                                 // and roof recipes, to bring the surface being hit forward.
                                 drops(o, r, 0.35f, 60, 800, 1500, 0.015);
                             }};
    b["Rain On Tent"] = {24, [](Stereo &o, Random &r) {
                             rainBed(o, r, 0.2f, 0.3);
                             // The filter must run before the drops: it muffles the rain outside,
                             // while the taps on the cloth go in unfiltered.
                             filter(o, {Biquad::lowpass(3500)});
                             drops(o, r, 0.4f, 50, 250, 650, 0.02);
                         }};
    b["Rain On Roof"] = {24, [](Stereo &o, Random &r) {
                             rainBed(o, r, 0.3f, 0.6);
                             drops(o, r, 0.4f, 70, 150, 420, 0.03);
                             babble(o, r, 0.04f, 500, 1800, 5);
                         }};
    b["Wind"] = {26, [](Stereo &o, Random &r) {
                     wind(o, r, 0.8f, 650, 0.9, 0.15, 0.15);
                     // A second layer, far quieter at 0.06 against 0.8, adds some air well above
                     // the main one.
                     wind(o, r, 0.06f, 2300, 9.0, 0.2, 0.0);
                 }};
    b["Soft Rain"] = {26, [](Stereo &o, Random &r) {
                          rainBed(o, r, 0.6f, 0.25);
                          // Softens the top of the bed by 4 dB around and above 5000 Hz; the drops
                          // added next are not affected.
                          filter(o, {Biquad::highShelf(5000, -4)});
                          drops(o, r, 0.06f, 6, 600, 1800, 0.015);
                      }};
    b["Rain On Window"] = {26, [](Stereo &o, Random &r) {
                               rainBed(o, r, 0.4f, 0.5);
                               // The drops are set between 2500 and 5000, largely above this
                               // cutoff, so they have to be added after it to stay crisp.
                               filter(o, {Biquad::lowpass(2800)});
                               drops(o, r, 0.25f, 25, 2500, 5000, 0.006);
                               babble(o, r, 0.03f, 800, 2500, 2);
                           }};
    b["Drizzle"] = {24, [](Stereo &o, Random &r) {
                        rainBed(o, r, 0.5f, 0.15);
                        clicks(o, r, 0.2f, 400, 7000, 0.8, 0.0008);
                    }};
    b["Icy Rain"] = {24, [](Stereo &o, Random &r) {
                         rainBed(o, r, 0.3f, 0.3);
                         clicks(o, r, 0.5f, 150, 5000, 1.2, 0.0012);
                         drops(o, r, 0.08f, 20, 4000, 8000, 0.01);
                         wind(o, r, 0.2f, 900, 1.2, 0.2, 0.3);
                     }};

    b["Campfire"] = {24, [](Stereo &o, Random &r) {
                         fire(o, r, 0.5f, 1.0, 1.0, 0.6);
                         insects(o, r, 0.015f, 4400, 30, 0.3, 2);
                     }};
    b["Bonfire"] = {26, [](Stereo &o, Random &r) {
                        fire(o, r, 0.6f, 1.8, 1.5, 0.3);
                        wind(o, r, 0.2f, 400, 0.7, 0.1, 0.3);
                    }};
    b["Fireplace"] = {24, [](Stereo &o, Random &r) {
                          fire(o, r, 0.4f, 0.6, 0.8, 0.8);
                          // Of the three fires only this one gets reverb, which places it in a
                          // room.
                          reverb(o, 0.4, 0.6, 0.15);
                      }};

    b["Birds"] = {26, [](Stereo &o, Random &r) {
                      noiseBed(o, r, 0.04f, -4, 100, 3000);
                      birds(o, r, 0.3f, 2200, 5500, 0.8, 5);
                      reverb(o, 0.6, 0.5, 0.15);
                  }};
    b["Sheep"] = {
        24, [](Stereo &o, Random &r) {
            wind(o, r, 0.2f, 700, 0.7, 0.1, 0.3);
            for (long start : eventTimes(o.frames(), r, 0.35)) {
                const double pitch = r.uniform(250, 420), length = r.uniform(0.6, 1.1);
                // Vibrato moves the pitch by 4% either way at 7 Hz while the note sinks by 8% per
                // second, so a 300 Hz bleat of 1 s ends around 276 Hz. The level wavers between
                // 0.4 and 1.0 of the envelope at the slightly different rate of 6.5 Hz, so the two
                // drift apart during a bleat.
                Signal baa = tone(
                    length, [=](double t) { return pitch * (1 + 0.04 * std::sin(2 * pi * 7 * t)) * (1 - 0.08 * t); },
                    [=](double t) { return envelope(t, 0.08, 0.3, length) * (0.7 + 0.3 * std::sin(2 * pi * 6.5 * t)); },
                    {1.0, 0.8, 0.6, 0.5, 0.35, 0.25, 0.15, 0.1});
                // Filtering each bleat before it is mixed in keeps these two vowel-like boosts off
                // the wind.
                filter(baa, {Biquad::peaking(900, 1.5, 8), Biquad::peaking(2300, 2, 5)});
                o.addEvent(baa, start, 0.25f, float(r.uniform(-0.8, 0.8)));
            }
            reverb(o, 0.6, 0.5, 0.1);
        }};
    // Carves a purr out of noise with two sines: a fast one for the pulses and a slow one for the
    // breath.
    b["Purring Cat"] = {24, [](Stereo &o, Random &r) {
                            const std::size_t n = o.frames();
                            Signal purr = colouredNoise(n, r, -3, 40, 1500);
                            // Both sines must complete whole cycles in n frames, or the level
                            // would jump where the loop repeats. That is why the rates pass
                            // through loopFrequency with the frame count instead of being used
                            // directly.
                            const double rate = loopFrequency(n, 26);
                            const double breath = loopFrequency(n, 0.45);
                            for (std::size_t i = 0; i < n; ++i) {
                                const double t = double(i) / sampleRate;
                                const double cycle = 0.5 + 0.5 * std::sin(2 * pi * breath * t);
                                // Cubing the raised sine narrows its peaks: halfway up, 0.5
                                // becomes 0.125, so the noise comes in separate bursts with near
                                // silence between them.
                                const double pulses = std::pow(0.5 + 0.5 * std::sin(2 * pi * rate * t), 3.0);
                                // The breath factor runs from 0.35 to 1.0, so the purr gets weaker
                                // between breaths but does not stop.
                                purr[i] *= float(pulses * (0.35 + 0.65 * cycle));
                            }
                            // The filters follow the modulation, so they shape the finished pulses
                            // as well as the noise within them.
                            filter(purr, {Biquad::peaking(120, 1.0, 8), Biquad::lowpass(900)});
                            // A pan of 0 has a gain of 1 on both sides, so the purr is identical
                            // in left and right.
                            o.add(purr, 1.0f, 0.0f);
                        }};
    b["Peepers"] = {24, [](Stereo &o, Random &r) {
                        noiseBed(o, r, 0.04f, -5, 80, 2000);
                        peepers(o, r, 0.2f, 2900, 9);
                        reverb(o, 0.8, 0.5, 0.2);
                    }};
    b["Chicken"]
        = {26, [](Stereo &o, Random &r) {
               noiseBed(o, r, 0.05f, -4, 100, 4000);
               // Pitch and count are drawn once per phrase; length and pan are drawn anew for each
               // cluck.
               for (long start : eventTimes(o.frames(), r, 1.2)) {
                   const double pitch = r.uniform(300, 520);
                   const int count = r.integer(1, 4);
                   for (int k = 0; k < count; ++k) {
                       // Clucks start 0.16 s apart, and the usual 0.06 to 0.14 s fits in that
                       // step. Only the last of a phrase may be tripled, with a chance of 0.3, so
                       // a drawn-out cluck of up to 0.42 s never runs into a later one of its own
                       // phrase.
                       const double length = r.uniform(0.06, 0.14) * (k == count - 1 && r.chance(0.3) ? 3 : 1);
                       // The pitch rises by 60% over the cluck whatever its length, for example
                       // from 400 to 640 Hz.
                       Signal cluck = tone(
                           length, [=](double t) { return pitch * (1 + 0.6 * t / length); },
                           [=](double t) { return envelope(t, 0.005, length * 0.6, length); },
                           {1.0, 0.9, 0.7, 0.5, 0.4, 0.25});
                       filter(cluck, {Biquad::peaking(1500, 1.2, 6)});
                       o.addEvent(cluck, start + long(k * 0.16 * sampleRate), 0.2f, float(r.uniform(-0.7, 0.7)));
                   }
               }
               clicks(o, r, 0.05f, 3, 2500, 1.0, 0.003);
           }};
    b["Flamingos"] = {26, [](Stereo &o, Random &r) {
                          noiseBed(o, r, 0.06f, -3, 100, 5000);
                          // At 1.6 phrases per second the calls pile up into a flock: a phrase of
                          // four 0.4 s notes lasts 4 * 0.4 + 3 * 0.08 = 1.84 s, so others start
                          // while it is still sounding.
                          calls(o, r, 0.22f, 420, 650, 1.6);
                          babble(o, r, 0.02f, 400, 1500, 2);
                          reverb(o, 0.5, 0.5, 0.1);
                      }};
    b["Forest Birds"] = {24, [](Stereo &o, Random &r) {
                             leaves(o, r, 0.15f, 700);
                             birds(o, r, 0.28f, 1600, 4200, 0.7, 6);
                             reverb(o, 0.85, 0.4, 0.25);
                         }};
    b["Spring Birds"] = {26, [](Stereo &o, Random &r) {
                             wind(o, r, 0.1f, 900, 0.7, 0.2, 0.4);
                             // No leaves here: a faint wind leaves room for these birds, set
                             // higher than those in Forest Birds.
                             birds(o, r, 0.28f, 3000, 7500, 1.1, 7);
                             reverb(o, 0.6, 0.5, 0.12);
                         }};
}

} // namespace soundgen
