/* The floor of the idle benchmark's hidden-window case: a bare program that
 * plays a mix of `count` looping noise streams, each with its volume, through
 * PulseAudio's simple API, in blocks of `block` frames of 44.1 kHz stereo
 * float, until it is killed.
 *   pulse_mix_floor [count] [block] */
#include <pulse/error.h>
#include <pulse/simple.h>

#include <stdio.h>
#include <stdlib.h>

enum { rate = 44100, seconds = 30 };

int main(int argc, char **argv)
{
    int count = argc > 1 ? atoi(argv[1]) : 12;
    long block = argc > 2 ? atol(argv[2]) : 2048;
    long length = (long)rate * seconds * 2;
    if (count < 1 || count > 64 || block < 64 || block > rate)
        return 2;
    float **streams = malloc(sizeof(float *) * (size_t)count);
    float *out = malloc(sizeof(float) * (size_t)block * 2);
    unsigned state = 1;
    for (int s = 0; s < count; ++s) {
        streams[s] = malloc(sizeof(float) * (size_t)length);
        for (long i = 0; i < length; ++i) {
            state = state * 1664525u + 1013904223u;
            streams[s][i] = (float)((int)(state >> 8) - (1 << 23)) / (float)(1 << 24);
        }
    }
    pa_sample_spec spec = { PA_SAMPLE_FLOAT32LE, rate, 2 };
    int error = 0;
    pa_simple *output = pa_simple_new(NULL, "pulse_mix_floor", PA_STREAM_PLAYBACK, NULL, "mix", &spec, NULL, NULL, &error);
    if (!output) {
        fprintf(stderr, "pulse_mix_floor: %s\n", pa_strerror(error));
        return 1;
    }
    long position = 0;
    for (;;) {
        if (position + block * 2 > length)
            position = 0;
        for (long i = 0; i < block * 2; ++i) {
            float sum = 0.0f;
            for (int s = 0; s < count; ++s)
                sum += streams[s][position + i] * 0.5f;
            out[i] = sum * 0.8f;
        }
        position += block * 2;
        if (pa_simple_write(output, out, sizeof(float) * (size_t)block * 2, &error) < 0) {
            fprintf(stderr, "pulse_mix_floor: %s\n", pa_strerror(error));
            return 1;
        }
    }
}
