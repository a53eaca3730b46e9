/*
 * Fills the recipe book with water sounds, each a length in seconds paired with a function that
 * mixes layers into a stereo buffer. The generator tool looks a recipe up by name, makes a buffer
 * of that length, runs the function with a random source seeded from the sound's id and then
 * normalises the loudness. Gains therefore matter only relative to the other layers of the same
 * recipe. Layers share one random source, so adding or reordering them changes what the later ones
 * draw.
 */
#include "Elements.h"
#include "Recipes.h"

#include <cmath>

// Seas, rivers, fountains and bubbles.
namespace soundgen {
namespace {

// Scatters groups of falling cries over the loop. The pitch is drawn once per group, so its cries
// sound like one bird, while length and the last addEvent argument are drawn anew for each cry.
void gulls(Stereo &o, Random &r, float gain, double perSecond)
{
    for (long start : eventTimes(o.frames(), r, perSecond)) {
        const double pitch = r.uniform(1300, 1800);
        const int count = r.integer(1, 4);
        for (int k = 0; k < count; ++k) {
            const double length = r.uniform(0.25, 0.45);
            // The pitch falls by 45 percent over the cry, whatever its length: 1500 at the start
            // ends at 825.
            const Signal cry = tone(
                length, [=](double t) { return pitch * (1.0 - 0.45 * t / length); },
                [=](double t) { return envelope(t, 0.03, length * 0.5, length); }, {1.0, 0.5, 0.3, 0.15});
            // The offset uses this cry's own length, not the sum of the earlier ones: k = 2 with
            // 0.3 s starts 0.8 s after the group does.
            o.addEvent(cry, start + long(k * (length + 0.1) * sampleRate), gain, float(r.uniform(-0.8, 0.8)));
        }
    }
}

} // namespace

// Keys must equal the catalogue's row names exactly, since a row whose name has no recipe stops
// the generator.
void addWaterRecipes(RecipeBook &b)
{
    b["Ocean Waves"] = {30, [](Stereo &o, Random &r) { waves(o, r, 0.8f, 9.0, 0.7, 0.2); }};
    b["Distant Waves"] = {32, [](Stereo &o, Random &r) {
                              waves(o, r, 0.8f, 11.0, 0.3, 0.8);
                              // Filter and reverb work on what the buffer already holds, so they
                              // follow the waves.
                              filter(o, {Biquad::lowpass(2500)});
                              reverb(o, 0.8, 0.6, 0.2);
                          }};
    b["Gentle Waves"] = {30, [](Stereo &o, Random &r) {
                             waves(o, r, 0.6f, 6.0, 0.4, 0.4);
                             babble(o, r, 0.02f, 400, 1400, 2);
                         }};
    b["River"] = {24, [](Stereo &o, Random &r) {
                      noiseBed(o, r, 0.3f, -3.5, 60, 9000);
                      babble(o, r, 0.08f, 300, 2000, 6);
                  }};
    b["Boiling Water"] = {24, [](Stereo &o, Random &r) {
                              noiseBed(o, r, 0.1f, -5, 40, 600);
                              bubbles(o, r, 0.15f, 70, 300, 1000, 0.008);
                              noiseBed(o, r, 0.03f, 1.0, 4000, 14000);
                          }};
    b["Bamboo Fountain"] = {32, [](Stereo &o, Random &r) {
                                babble(o, r, 0.05f, 800, 3200, 5);
                                bubbles(o, r, 0.05f, 6, 900, 2000, 0.01);
                                for (long start : pulseTimes(o.frames(), r, 8.0, 0.2)) {
                                    // Two pings and a noise burst are summed into one signal
                                    // first, so they strike together. The burst draws from r, so
                                    // knocks differ slightly.
                                    Signal knock = ping(340, 0.06, 0.6);
                                    addTo(knock, ping(780, 0.03, 0.6), 0.5f);
                                    addTo(knock, burst(r, 0.6, 0.0, 0.01, 1500, 0.7), 0.6f);
                                    o.addEvent(knock, start, 0.6f, 0.2f);
                                }
                                reverb(o, 0.6, 0.5, 0.12);
                            }};
    b["Aquarium"] = {24, [](Stereo &o, Random &r) {
                         hum(o, r, 0.03f, 100, {1.0, 0.5, 0.25}, 0.1);
                         bubbles(o, r, 0.12f, 25, 500, 1500, 0.01);
                         babble(o, r, 0.03f, 600, 2000, 4);
                         // Comes last to dull all three layers.
                         filter(o, {Biquad::lowpass(5000)});
                     }};
    b["Beach"] = {30, [](Stereo &o, Random &r) {
                      waves(o, r, 0.7f, 8.0, 0.6, 0.3);
                      gulls(o, r, 0.07f, 0.12);
                      wind(o, r, 0.1f, 800, 0.7, 0.15, 0.3);
                  }};
    b["Bubbles"] = {24, [](Stereo &o, Random &r) {
                        noiseBed(o, r, 0.05f, -6, 30, 500);
                        bubbles(o, r, 0.3f, 8, 200, 1200, 0.03);
                    }};
    b["Fountain"] = {24, [](Stereo &o, Random &r) {
                         noiseBed(o, r, 0.25f, -1, 200, 12000);
                         clicks(o, r, 0.25f, 900, 2600, 1.0, 0.002);
                         babble(o, r, 0.05f, 500, 2500, 7);
                     }};
    b["Stream"] = {24, [](Stereo &o, Random &r) {
                       noiseBed(o, r, 0.1f, -2, 200, 10000);
                       babble(o, r, 0.1f, 500, 3000, 8);
                       bubbles(o, r, 0.05f, 10, 1000, 3000, 0.006);
                   }};
    b["Hawaii Waves"] = {32, [](Stereo &o, Random &r) {
                             noiseBed(o, r, 0.1f, -6, 25, 300);
                             waves(o, r, 0.9f, 12.0, 1.0, 0.0);
                         }};
}

} // namespace soundgen
