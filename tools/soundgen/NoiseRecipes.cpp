/*
 * Builds steady sounds, each from one noise bed coloured by its slope and band limits. The
 * coloured noises stop there, except the green one, which is also filtered; the machines add
 * filters, hums or changes in level. Placing a hum before or after such a step decides whether the
 * step affects it.
 */
#include "Elements.h"
#include "Recipes.h"

#include <cmath>

// Coloured noises, fans and other steady machines.
namespace soundgen {

void addNoiseRecipes(RecipeBook &b)
{
    // The coloured noises keep their exact spectral slope across the audible band.
    b["White Noise"] = {24, [](Stereo &o, Random &r) { noiseBed(o, r, 1.0f, 0.0, 20, 20000); }};
    // At -3 dB per octave, doubling the frequency halves the power, so every octave in the band
    // carries equal energy.
    b["Pink Noise"] = {24, [](Stereo &o, Random &r) { noiseBed(o, r, 1.0f, -3.0, 20, 20000); }};
    b["Brown Noise"] = {24, [](Stereo &o, Random &r) { noiseBed(o, r, 1.0f, -6.0, 20, 20000); }};
    b["Violet Noise"] = {24, [](Stereo &o, Random &r) { noiseBed(o, r, 1.0f, 6.0, 20, 20000); }};
    b["Orange Noise"] = {24, [](Stereo &o, Random &r) { noiseBed(o, r, 1.0f, -4.5, 40, 20000); }};
    b["Green Noise"] = {24, [](Stereo &o, Random &r) {
                            noiseBed(o, r, 1.0f, -3.0, 60, 20000);
                            filter(o, {Biquad::peaking(500, 0.6, 10), Biquad::lowpass(2500, 0.6)});
                        }};

    b["Air Conditioner"] = {24, [](Stereo &o, Random &r) {
                                noiseBed(o, r, 0.6f, -2.0, 40, 8000);
                                // Added before the filter, so the boost around 250 Hz also acts on
                                // the hum.
                                hum(o, r, 0.05f, 60, {1.0, 0.6, 0.4, 0.2}, 0.05);
                                filter(o, {Biquad::peaking(250, 1.0, 4)});
                            }};
    b["Fan"] = {24, [](Stereo &o, Random &r) {
                    noiseBed(o, r, 0.6f, -1.0, 60, 7000, 0.5);
                    // The 24 repeats this recipe's length in seconds, so change the two together.
                    const Signal blades = lfo(o.frames(), 24 * 21);
                    for (std::size_t i = 0; i < o.frames(); ++i) {
                        // With blades between -1 and 1, the gain stays between 0.8 and 1.0, a
                        // light flutter.
                        const float g = 0.9f + 0.1f * blades[i];
                        o.left[i] *= g;
                        o.right[i] *= g;
                    }
                    // Added after the loop to keep the hum free of the flutter.
                    hum(o, r, 0.02f, 120, {1.0, 0.3}, 0.05);
                }};
    b["Air Filter"] = {24, [](Stereo &o, Random &r) {
                           noiseBed(o, r, 0.6f, 0.0, 150, 10000);
                           hum(o, r, 0.008f, 820, {1.0}, 0.2);
                       }};
    b["Ventilation"] = {26, [](Stereo &o, Random &r) {
                            noiseBed(o, r, 0.6f, -4.0, 30, 3000);
                            filter(o, {Biquad::peaking(180, 2.0, 6), Biquad::peaking(600, 3.0, 4)});
                            swell(o, r, 0.1, 0.85);
                        }};
    b["Airplane"] = {24, [](Stereo &o, Random &r) {
                         noiseBed(o, r, 0.6f, -4.5, 30, 9000);
                         filter(o, {Biquad::peaking(140, 0.8, 6)});
                         // Added after the filter, so the boost at 140 Hz leaves the hum alone.
                         hum(o, r, 0.05f, 95, {1.0, 0.5, 0.3}, 0.1);
                     }};
}

} // namespace soundgen
