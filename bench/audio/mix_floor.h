#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The floor of the mix benchmark: a plain C loop, built with -O2, that sums
// `count` interleaved stereo streams of `frames` frames, each with its
// volume, scales the sum by the output volume and holds it within full scale
// (a NaN becomes 0).
void mix_floor(float *out, const float *const *streams, const float *volumes, int count, long frames,
               float outputVolume);

#ifdef __cplusplus
}
#endif
