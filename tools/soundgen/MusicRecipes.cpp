/*
 * Fills a recipe book with musical loops and builds one short chime. Each recipe pairs a number
 * with a function that mixes events into the Stereo it is given, drawing its variations from the
 * Random passed along. The melodic recipes describe a Piece and let play turn it into pads and
 * notes, the two-tone recipes share binaural, and the bowl and rain stick place their own events.
 * In the recipes that use reverb it comes last, so that it covers the whole mix.
 */
#include "Elements.h"
#include "Recipes.h"

#include <cmath>
#include <vector>

// Calm generative pieces, the bowl and rain stick, and the binaural beats.
namespace soundgen {
namespace {

// Equal temperament: 12 steps double the frequency and negative steps go down, so 110 Hz becomes
// 220 at 12 and 55 at -12.
double semitones(double root, int steps)
{
    return root * std::pow(2.0, steps / 12.0);
}

struct Piece
{
    double root; // Hz
    // Read only when arpeggio is false; it must then hold at least one step, since the walk is
    // clamped to size - 1.
    std::vector<int> scale; // semitone steps that melodies may use
    std::vector<std::vector<int>> chords; // semitone offsets from the root, one chord per section
    double beatSeconds;
    // The list does not own its values, so a Piece must not be kept beyond the call it is written
    // in.
    std::initializer_list<double> padTimbre;
    double melodyDensity; // chance of a note on each beat
    double melodyOctave; // multiplier of the root for the melody
    double melodyDecay; // seconds
    bool arpeggio; // melody walks up the chord instead of the scale
};

// A piece that loops: the chords divide the loop evenly, notes sit on a beat
// grid that divides it too, and tails that outlast the end wrap to the start.
void play(Stereo &o, Random &r, const Piece &piece)
{
    const double loop = double(o.frames()) / sampleRate;
    const double section = loop / double(piece.chords.size());
    for (std::size_t c = 0; c < piece.chords.size(); ++c) {
        for (int offset : piece.chords[c]) {
            const double hz = semitones(piece.root, offset);
            // Pads outlast their section by 1.5 s and start 0.75 s early, so neighbours crossfade
            // around each chord change. With four chords in 32 s, a section is 8 s and a pad 9.5
            // s; the second runs from 7.25 to 16.75 s while the first ends at 8.75 s.
            const double length = section + 1.5;
            const double detune = r.uniform(0.998, 1.002);
            Signal pad = tone(
                length, [=](double t) { return hz * detune * (1 + 0.002 * std::sin(2 * pi * 0.3 * t)); },
                [=](double t) { return envelope(t, 1.5, 1.5, length); }, piece.padTimbre);
            // The first chord gets a negative start, -0.75 s, and relies on addEvent wrapping it
            // to the end of the loop.
            o.addEvent(pad, long((c * section - 0.75) * sampleRate), 0.08f, float(r.uniform(-0.5, 0.5)));
        }
    }
    const int beats = int(std::lround(loop / piece.beatSeconds));
    // Stretches the beat so that a whole number fits: 1.1 s in a 32 s loop gives 29 beats of about
    // 1.103 s.
    const double beat = loop / beats;
    int degree = 0;
    for (int k = 0; k < beats; ++k) {
        if (!r.chance(piece.melodyDensity))
            continue;
        const auto &chord = piece.chords[std::size_t(k * beat / section) % piece.chords.size()];
        int step;
        if (piece.arpeggio) {
            // Indexed by beat and not by notes played, so a skipped beat also skips its chord
            // note. For the chord 0, 4, 7, 11, beat 5 takes the 4 and raises it an octave to 16.
            step = chord[std::size_t(k) % chord.size()] + 12;
        } else {
            // A random walk of at most two scale degrees per note keeps the melody free of large
            // leaps; at either end of the scale it stays put or turns back.
            degree = std::clamp(degree + r.integer(-2, 2), 0, int(piece.scale.size()) - 1);
            step = piece.scale[std::size_t(degree)];
        }
        const double hz = semitones(piece.root * piece.melodyOctave, step);
        const Signal note = bell(hz, piece.melodyDecay * r.uniform(0.8, 1.2), {1.0, 2.0, 3.0, 4.01});
        o.addEvent(note, long(k * beat * sampleRate), 0.12f * float(r.uniform(0.6, 1.0)), float(r.uniform(-0.6, 0.6)));
    }
}

// Two pure tones, one per ear, whose difference is the beat; a soft bed of
// noise under them.
void binaural(Stereo &o, Random &r, double carrierHz, double beatHz, double bedSlope)
{
    // Both tones are fitted to the loop separately, so each meets itself at the seam and the beat
    // between them does too.
    const double left = loopFrequency(o.frames(), carrierHz);
    const double right = loopFrequency(o.frames(), carrierHz + beatHz);
    const Signal breath = lfo(o.frames(), 3);
    for (std::size_t i = 0; i < o.frames(); ++i) {
        const double t = double(i) / sampleRate;
        // One level for both ears, so the slow swell does not shift the sound sideways; a breath
        // of -1 gives 0.21 and 1 gives 0.3.
        const float level = 0.3f * (0.85f + 0.15f * breath[i]);
        o.left[i] += level * float(std::sin(2 * pi * left * t));
        o.right[i] += level * float(std::sin(2 * pi * right * t));
    }
    noiseBed(o, r, 0.05f, bedSlope, 40, 14000);
}

} // namespace

// The Piece values below are positional and must follow the order of its fields.
void addMusicRecipes(RecipeBook &b)
{
    b["Breathe Easy"] = {32, [](Stereo &o, Random &r) {
                             play(o, r,
                                  {146.83,
                                   {0, 2, 4, 7, 9, 12, 14},
                                   {{0, 7, 16}, {-3, 4, 12}, {-7, 0, 9}, {-5, 2, 11}},
                                   1.0,
                                   {1.0, 0.3, 0.1},
                                   0.35,
                                   2.0,
                                   1.6,
                                   false});
                             reverb(o, 0.9, 0.4, 0.35);
                         }};
    b["Calm Down"] = {32, [](Stereo &o, Random &r) {
                          play(o, r,
                               {110.0,
                                {0, 3, 5, 7, 10, 12, 15},
                                {{0, 7, 15}, {-4, 3, 12}, {-7, 0, 8}, {-2, 5, 14}},
                                1.1,
                                {1.0, 0.5, 0.25, 0.12},
                                0.3,
                                2.0,
                                2.2,
                                false});
                          reverb(o, 0.85, 0.6, 0.3);
                      }};
    b["Clear Silence"]
        = {32, [](Stereo &o, Random &r) {
               // Two chords make 16 s sections in a 32 s loop, and the 2 s beat at a chance of 0.4
               // leaves about six notes.
               play(o, r, {164.81, {0, 4, 7, 11, 12, 16}, {{0, 7}, {5, 12}}, 2.0, {1.0}, 0.4, 4.0, 3.5, false});
               reverb(o, 0.97, 0.3, 0.45);
           }};
    b["Wonderplace"] = {32, [](Stereo &o, Random &r) {
                            play(o, r,
                                 {174.61,
                                  {0, 2, 4, 6, 7, 9, 11, 12},
                                  {{0, 4, 7, 11}, {2, 6, 9, 14}, {-1, 4, 7, 11}, {-3, 4, 9, 12}},
                                  0.5,
                                  {1.0, 0.2},
                                  0.7,
                                  2.0,
                                  0.9,
                                  true});
                            reverb(o, 0.8, 0.5, 0.3);
                        }};
    b["Ease Off"] = {32, [](Stereo &o, Random &r) {
                         play(o, r,
                              {130.81,
                               {0, 2, 4, 7, 9, 12},
                               {{0, 4, 7, 12}, {-3, 4, 9, 12}, {-7, 5, 9, 12}, {-5, 2, 7, 11}},
                               0.66,
                               {1.0, 0.4, 0.2, 0.1},
                               0.55,
                               1.0,
                               1.4,
                               true});
                         reverb(o, 0.85, 0.5, 0.3);
                     }};

    b["Singing Bowl"] = {32, [](Stereo &o, Random &r) {
                             // The hum below sounds through the seam, so its root has to complete
                             // whole cycles; the strikes share it to stay in tune.
                             const double root = loopFrequency(o.frames(), 221.0);
                             for (long start : pulseTimes(o.frames(), r, 16.0, 0.0)) {
                                 Signal strike = bell(root, 6.0, {1.0, 2.71, 5.12, 8.3});
                                 // The slightly sharp second bell beats against the first: 0.4% of
                                 // 221 Hz is about 0.9 Hz, a slow shimmer.
                                 addTo(strike, bell(root * 1.004, 6.0, {1.0, 2.72}), 0.5f);
                                 o.addEvent(strike, start, 0.3f, 0.0f);
                             }
                             hum(o, r, 0.05f, root, {1.0, 0.0, 0.1}, 0.5);
                             reverb(o, 0.8, 0.3, 0.2);
                         }};
    b["Rain Stick"]
        = {24, [](Stereo &o, Random &r) {
               const std::size_t n = o.frames();
               const double turn = 6.0;
               const int turns = int(std::lround(double(n) / sampleRate / turn));
               // Rounds to whole turns so that the last one ends at the seam; a 24 s loop gives
               // four turns of 6 s.
               const double period = double(n) / turns / sampleRate;
               for (double t = 0; t < double(n) / sampleRate; t += 1.0 / 600.0) {
                   const double phase = std::fmod(t, period) / period;
                   // The chance of a grain at each 1/600 s step. It is zero at both ends of a
                   // turn, and the decay moves the peak to just before the middle: about 0.34 at a
                   // quarter, 0.47 at half and 0.16 at three quarters, or roughly 280 grains a
                   // second halfway.
                   const double density = std::pow(std::sin(pi * phase), 2.0) * std::exp(-phase * 1.5);
                   if (!r.chance(density))
                       continue;
                   o.addEvent(ping(r.uniform(2500, 7000), r.uniform(0.003, 0.008), 0.05), long(t * sampleRate),
                              0.2f * float(r.uniform(0.2, 1.0)), float(r.uniform(-0.6, 0.6)));
               }
               reverb(o, 0.5, 0.4, 0.15);
           }};

    // Arguments are the left ear's pitch, the beat rate and the slope of the noise bed: here 200
    // Hz on the left and 210 Hz on the right. A more negative slope makes the bed darker.
    b["Relaxation"] = {24, [](Stereo &o, Random &r) { binaural(o, r, 200.0, 10.0, -3.0); }};
    b["Deep Meditation"] = {24, [](Stereo &o, Random &r) { binaural(o, r, 160.0, 6.0, -3.5); }};
    b["Focus"] = {24, [](Stereo &o, Random &r) { binaural(o, r, 240.0, 16.0, -1.5); }};
    b["Pre-Sleep"] = {24, [](Stereo &o, Random &r) { binaural(o, r, 180.0, 5.0, -4.0); }};
    b["Dreams"] = {24, [](Stereo &o, Random &r) { binaural(o, r, 136.0, 7.0, -3.0); }};
    b["Dreamless Sleep"] = {24, [](Stereo &o, Random &r) { binaural(o, r, 120.0, 2.0, -4.5); }};
}

Stereo chime()
{
    // Three falling notes start at 0, 0.35 and 0.7 s and move from left to right, which leaves
    // over three seconds for them to die away.
    Stereo out(seconds(4.0));
    const double notes[] = {1318.5, 1046.5, 784.0};
    for (int k = 0; k < 3; ++k)
        out.addEvent(bell(notes[k], 0.6, {1.0, 2.0, 3.01, 4.2}), long(k * 0.35 * sampleRate), 0.25f,
                     float(k - 1) * 0.3f);
    reverb(out, 0.6, 0.4, 0.15);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        // Full level until the last half second, then a straight line down, 0.5 at a quarter
        // second before the end. It follows the reverb so that the reverb's tail is faded as well.
        const float fade = std::min(1.0f, float(out.frames() - i) / float(seconds(0.5)));
        out.left[i] *= fade;
        out.right[i] *= fade;
    }
    return out;
}

} // namespace soundgen
