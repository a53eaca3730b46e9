/*
 * Synthesises close-up sounds such as typing, paper and ice, and enters them in the recipe book
 * under their names. Each recipe is a function that adds its layers into the Stereo it is given
 * and takes its chance values from the Random passed along. The common pattern is to get a list of
 * start frames, build a short Signal from noise or a ping, shape it sample by sample, filter it,
 * and place it with addEvent. Steps that work on the whole output, such as swell and reverb,
 * affect what has been added by then, so the order of the calls is part of the sound.
 */
#include "Elements.h"
#include "Recipes.h"

#include <cmath>

// Close, detailed textures.
namespace soundgen {
namespace {

// Events grouped in bursts: activity for a while, then a pause.
std::vector<long> phrased(Stereo &o, Random &r, double perSecond, double phraseSeconds, double pauseSeconds)
{
    // Walks one time cursor through the loop, alternating between phrases and pauses, and returns
    // start frames in ascending order. The rate and the phrase length must be above zero for the
    // cursor to move on.
    std::vector<long> times;
    // The first phrase starts somewhere within one pause length, so recipes do not all begin with
    // an event on frame 0.
    double t = r.uniform(0.0, pauseSeconds);
    const double loop = double(o.frames()) / sampleRate;
    while (t < loop) {
        // Phrases vary between 60 and 140 percent of the given length: 3 seconds become 1.8 to
        // 4.2.
        const double end = t + phraseSeconds * r.uniform(0.6, 1.4);
        while (t < end && t < loop) {
            times.push_back(long(t * sampleRate));
            // Turns a uniform draw into an exponential gap, which makes the events irregular with
            // a mean of 1 / perSecond. At 8 per second a draw of 0.5 gives 0.693 / 8, about 0.087
            // seconds. Subtracting from 1 keeps a draw of 0 away from the logarithm of zero.
            t += -std::log(1.0 - r.uniform()) / perSecond;
        }
        // The cursor already stands past the phrase's end by the last gap, so the silence is a
        // little longer than this pause alone.
        t += pauseSeconds * r.uniform(0.5, 1.5);
    }
    return times;
}

} // namespace

void addAsmrRecipes(RecipeBook &b)
{
    b["Chalk"] = {24, [](Stereo &o, Random &r) {
                      strokes(o, r, 0.4f, 2.5, 0.15, 0.5, 2200, 2.5, 0.7);
                      clicks(o, r, 0.3f, 1.0, 1500, 1.5, 0.004);
                      reverb(o, 0.5, 0.5, 0.08);
                  }};
    b["Keyboard"] = {24, [](Stereo &o, Random &r) {
                         for (long start : phrased(o, r, 8.0, 3.0, 1.2)) {
                             // About one key in seven is a space, with a lower ping and a duller
                             // burst than the others.
                             const bool space = r.chance(0.15);
                             Signal key = ping(space ? 180 : r.uniform(300, 450), 0.012, 0.08);
                             addTo(key, burst(r, 0.08, 0.0, 0.002, space ? 1800 : 3200, 1.2), 1.2f);
                             o.addEvent(key, start, 0.5f, float(r.uniform(-0.4, 0.4)));
                             // A second, softer burst follows 60 to 100 milliseconds after the
                             // stroke, so each key is heard twice.
                             o.addEvent(burst(r, 0.05, 0.0, 0.003, 2200, 1.5),
                                        start + long(r.uniform(0.06, 0.1) * sampleRate), 0.2f, 0.0f);
                         }
                         noiseBed(o, r, 0.005f, -4, 60, 4000);
                     }};
    b["Plastic Bag"] = {24, [](Stereo &o, Random &r) {
                            // The crinkle is built in a buffer of its own, so that it can be
                            // multiplied by the handling curve before it reaches the output.
                            Stereo crinkle(o.frames());
                            clicks(crinkle, r, 1.0f, 1500, 4000, 0.7, 0.0008);
                            const Signal handling = smoothRandom(o.frames(), r, 1.2);
                            for (std::size_t i = 0; i < o.frames(); ++i) {
                                // Cubing pushes middling values down and spares the high ones: 0.5
                                // becomes 0.125 while 0.9 stays at 0.73. The bag is thus mostly
                                // quiet with short loud moments. Both sides share the factor,
                                // which keeps the stereo balance steady.
                                const float g = std::pow(handling[i], 3.0f);
                                o.left[i] += crinkle.left[i] * g;
                                o.right[i] += crinkle.right[i] * g;
                            }
                        }};
    b["Scratching"] = {24, [](Stereo &o, Random &r) {
                           for (long start : pulseTimes(o.frames(), r, 0.32, 0.02)) {
                               // At most 0.28 seconds against a period of 0.32, which leaves a
                               // short gap between scratches.
                               const double length = r.uniform(0.2, 0.28);
                               Signal scratch = whiteNoise(seconds(length), r);
                               for (std::size_t i = 0; i < scratch.size(); ++i)
                                   scratch[i] *= float(envelope(double(i) / sampleRate, 0.03, 0.1, length));
                               // sweep wants a cutoff for each sample. Here they are all equal, so
                               // a scratch keeps one tone colour and differs only from the next.
                               Signal cutoff(scratch.size(), float(r.uniform(1100, 1700)));
                               sweep(scratch, cutoff, 1.5, Sweep::bandpass);
                               o.addEvent(scratch, start, 0.5f, float(r.uniform(-0.3, 0.3)));
                           }
                       }};
    b["Slime"] = {24, [](Stereo &o, Random &r) {
                      for (long start : eventTimes(o.frames(), r, 1.5)) {
                          const double length = r.uniform(0.3, 0.8);
                          Signal squish = whiteNoise(seconds(length), r);
                          Signal cutoff(squish.size());
                          const double from = r.uniform(250, 500), to = r.uniform(700, 1400);
                          for (std::size_t i = 0; i < squish.size(); ++i) {
                              const double x = double(i) / double(squish.size());
                              // Half a sine wave carries the cutoff up and back down. From 300 to
                              // 1000 it starts at 300, passes 795 at a quarter, reaches 1000 in
                              // the middle and returns.
                              cutoff[i] = float(from + (to - from) * std::sin(pi * x));
                              squish[i] *= float(envelope(x * length, 0.05, length * 0.5, length));
                          }
                          sweep(squish, cutoff, 8.0, Sweep::bandpass);
                          o.addEvent(squish, start, 0.6f, float(r.uniform(-0.5, 0.5)));
                      }
                      bubbles(o, r, 0.15f, 4, 400, 900, 0.006);
                  }};
    b["Fizz"] = {24, [](Stereo &o, Random &r) {
                     clicks(o, r, 0.3f, 2200, 6500, 0.8, 0.0005);
                     bubbles(o, r, 0.05f, 40, 1500, 4000, 0.004);
                     noiseBed(o, r, 0.03f, 1.5, 4000, 16000);
                 }};
    b["Foam"] = {24, [](Stereo &o, Random &r) {
                     // Kept apart from the output so that swell moves the crackle alone and the
                     // noise bed added last stays even.
                     Stereo crackle(o.frames());
                     clicks(crackle, r, 1.0f, 3000, 9000, 0.6, 0.0004);
                     swell(crackle, r, 0.1, 0.6);
                     // The two sides are placed at 0.4 either way instead of fully apart, which
                     // narrows the crackle.
                     o.add(crackle.left, 0.4f, -0.4f);
                     o.add(crackle.right, 0.4f, 0.4f);
                     noiseBed(o, r, 0.04f, 0, 6000, 16000);
                 }};
    b["Perfume"] = {24, [](Stereo &o, Random &r) {
                        noiseBed(o, r, 0.01f, -4, 60, 3000);
                        for (long start : pulseTimes(o.frames(), r, 2.0, 0.3)) {
                            o.addEvent(burst(r, 0.05, 0.0, 0.004, 1200, 2.0), start, 0.3f, 0.0f);
                            const double length = r.uniform(0.4, 0.8);
                            Signal spray = whiteNoise(seconds(length), r);
                            for (std::size_t i = 0; i < spray.size(); ++i)
                                spray[i] *= float(envelope(double(i) / sampleRate, 0.01, length * 0.6, length));
                            filter(spray, Biquad::highpass(3500));
                            // The spray begins 0.06 seconds after the click of the burst above, so
                            // the two are heard as press and then hiss.
                            o.addEvent(spray, start + long(0.06 * sampleRate), 0.4f, float(r.uniform(-0.3, 0.3)));
                        }
                    }};
    b["Diffuser"] = {24, [](Stereo &o, Random &r) {
                         noiseBed(o, r, 0.15f, 1.0, 2500, 14000);
                         // Runs while the output holds just the noise, so the hum and bubbles
                         // added afterwards keep their own level.
                         swell(o, r, 0.1, 0.7);
                         hum(o, r, 0.01f, 120, {1.0, 0.3}, 0.0);
                         bubbles(o, r, 0.06f, 0.5, 250, 600, 0.03);
                     }};
    b["Writing With Pencil"] = {24, [](Stereo &o, Random &r) {
                                    for (long start : phrased(o, r, 5.0, 2.5, 1.0)) {
                                        // Each start gets a fresh 0.3 second buffer filled with
                                        // several quick strokes. Starts within a phrase are 0.2
                                        // seconds apart on average, so neighbouring words often
                                        // overlap.
                                        Stereo word(seconds(0.3));
                                        strokes(word, r, 1.0f, 12, 0.04, 0.12, 4500, 2.0, 0.9);
                                        o.addEvent(word.left, start, 0.3f, -0.1f);
                                        o.addEvent(word.right, start, 0.3f, 0.1f);
                                    }
                                    clicks(o, r, 0.1f, 0.8, 2500, 1.5, 0.002);
                                }};
    b["Cutting Paper"] = {24, [](Stereo &o, Random &r) {
                              for (long start : phrased(o, r, 2.2, 3.0, 1.5)) {
                                  const double length = r.uniform(0.15, 0.3);
                                  Signal snip = whiteNoise(seconds(length), r);
                                  for (std::size_t i = 0; i < snip.size(); ++i) {
                                      const double x = double(i) / double(snip.size());
                                      // The level climbs steadily to the end of the cut, while a
                                      // draw for every sample lets about 30 percent through in
                                      // full and holds the rest at 0.4. That roughens the noise
                                      // into a grain.
                                      snip[i] *= float(x * (r.uniform() < 0.3 ? 1.0 : 0.4));
                                  }
                                  filter(snip, {Biquad::bandpass(3000, 0.8)});
                                  o.addEvent(snip, start, 0.5f, 0.1f);
                                  // Placed exactly where the noise ends at its loudest, so the cut
                                  // closes with a click.
                                  o.addEvent(ping(2400, 0.004, 0.05), start + long(length * sampleRate), 0.3f, 0.1f);
                              }
                          }};
    b["Page Turning"] = {24, [](Stereo &o, Random &r) {
                             for (long start : pulseTimes(o.frames(), r, 3.0, 0.5)) {
                                 const double length = r.uniform(0.5, 0.9);
                                 Signal swish = whiteNoise(seconds(length), r);
                                 Signal cutoff(swish.size());
                                 for (std::size_t i = 0; i < swish.size(); ++i) {
                                     const double x = double(i) / double(swish.size());
                                     // Squaring x delays the rise: the cutoff goes from 500 to
                                     // 4000 but has reached only 1375 halfway through.
                                     cutoff[i] = float(500 + 3500 * x * x);
                                     // The flutter moves the level between 0.2 and 1.0. It runs on
                                     // the fraction x and not on seconds, so every page has 23
                                     // flutters, quicker on a short page than on a long one.
                                     swish[i] *= float(envelope(x * length, 0.15, 0.35, length)
                                                       * (0.6 + 0.4 * std::sin(2 * pi * 23 * x)));
                                 }
                                 sweep(swish, cutoff, 1.0, Sweep::bandpass);
                                 o.addEvent(swish, start, 0.6f, float(r.uniform(-0.4, 0.4)));
                                 // A low thud at nine tenths of the swish, while its tail is still
                                 // fading.
                                 o.addEvent(ping(110, 0.02, 0.1), start + long(length * 0.9 * sampleRate), 0.2f, 0.0f);
                             }
                         }};
    b["Ice Breaking"]
        = {24, [](Stereo &o, Random &r) {
               for (long start : eventTimes(o.frames(), r, 0.8)) {
                   const int shards = r.integer(2, 7);
                   for (int k = 0; k < shards; ++k) {
                       // The shards of one break are scattered over a quarter of a second, so they
                       // are heard as a single crumbling event.
                       const long at = start + long(r.uniform(0.0, 0.25) * sampleRate);
                       o.addEvent(burst(r, 0.08, 0.0, 0.006, r.uniform(3000, 7000), 0.8), at, 0.5f,
                                  float(r.uniform(-0.6, 0.6)));
                       // Draws its own position, so the ring of a shard may sit elsewhere than its
                       // burst.
                       o.addEvent(ping(r.uniform(2000, 6000), 0.03), at, 0.08f, float(r.uniform(-0.6, 0.6)));
                   }
               }
               // A rarer second layer of groans, on average one in about 7 seconds against one
               // break in 1.25.
               for (long start : eventTimes(o.frames(), r, 0.15)) {
                   const double length = r.uniform(0.6, 1.2), pitch = r.uniform(60, 120);
                   o.addEvent(tone(
                                  length, [=](double t) { return pitch * (1 + t); },
                                  [=](double t) {
                                      // The absolute sine peaks 50 times a second, and the fourth
                                      // power narrows the peaks (0.5 drops to 0.06), so the tone
                                      // turns into a creaking row of pulses.
                                      return envelope(t, 0.1, 0.3, length)
                                          * std::pow(std::abs(std::sin(2 * pi * 25 * t)), 4.0);
                                  },
                                  {1.0, 0.6, 0.4}),
                              start, 0.08f, 0.0f);
               }
               reverb(o, 0.6, 0.2, 0.12);
           }};
}

} // namespace soundgen
