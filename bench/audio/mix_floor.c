/*
 * Accumulates the streams one after another in the output buffer, then scales and limits it in a
 * second pass.
 */
#include "mix_floor.h"

void mix_floor(float *out, const float *const *streams, const float *volumes, int count, long frames,
               float outputVolume)
{
    long samples = frames * 2;
    for (long i = 0; i < samples; ++i)
        out[i] = 0.0f;
    for (int s = 0; s < count; ++s) {
        const float *stream = streams[s];
        float volume = volumes[s];
        for (long i = 0; i < samples; ++i)
            out[i] += stream[i] * volume;
    }
    for (long i = 0; i < samples; ++i) {
        float scaled = out[i] * outputVolume;
        /* Only a NaN differs from itself; both limit comparisons would let it through. */
        out[i] = scaled != scaled ? 0.0f : scaled > 1.0f ? 1.0f : scaled < -1.0f ? -1.0f : scaled;
    }
}
