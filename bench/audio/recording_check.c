/* Checks a recording of a playing mix for what a listener would hear as a
 * fault: gaps (runs of exact digital silence, which an output that was not
 * fed in time plays) and clicks (a jump between two samples far above what
 * the sound around it does, as a loop seam that does not join would make).
 * Reads raw 44.1 kHz stereo 16-bit little-endian frames from standard input
 * until its end, from the first frame that is not silent; prints one line per
 * fault and a summary.
 *   parec --format=s16le --rate=44100 --channels=2 | recording_check */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

enum { rate = 44100, block = 4096 };
/* A gap is at least 1 ms of exact silence; shorter runs occur in real sound. */
static const long minimumGapFrames = rate / 1000;
/* A click jumps more than this many times the mean jump of the last ~50 ms. */
static const double clickRatio = 12.0;
static const double clickFloor = 1500.0;
/* The mean jump is learnt over the first 100 ms and again after each gap. */
static const long learningFrames = rate / 10;

int main(void)
{
    int16_t frames[block * 2];
    long position = 0, started = -1, silentRun = 0;
    long gaps = 0, longestGap = 0, totalGap = 0, clicks = 0, learning = learningFrames;
    double previous = 0, meanSquare = 0;
    const double smoothing = 1.0 / (rate * 0.05);
    size_t count;
    while ((count = fread(frames, sizeof(int16_t) * 2, block, stdin)) > 0) {
        for (size_t i = 0; i < count; ++i, ++position) {
            const int16_t left = frames[2 * i], right = frames[2 * i + 1];
            const int silent = left == 0 && right == 0;
            if (started < 0) {
                if (silent)
                    continue;
                started = position;
                previous = (left + right) / 2.0;
            }
            if (silent) {
                ++silentRun;
                continue;
            }
            if (silentRun >= minimumGapFrames) {
                ++gaps;
                totalGap += silentRun;
                if (silentRun > longestGap)
                    longestGap = silentRun;
                printf("gap at %.3f s: %.1f ms\n", (double)(position - silentRun - started) / rate,
                       1000.0 * silentRun / rate);
                learning = learningFrames;
            }
            const double sample = (left + right) / 2.0;
            const double jump = fabs(sample - previous);
            /* Across a gap the jump is the gap's own edge, counted there. */
            if (learning > 0)
                --learning;
            else if (silentRun == 0 && jump > clickFloor && jump > clickRatio * sqrt(meanSquare)) {
                ++clicks;
                printf("click at %.3f s: jump %.0f, %.1f times the mean\n", (double)(position - started) / rate, jump,
                       jump / sqrt(meanSquare));
            }
            meanSquare += smoothing * (jump * jump - meanSquare);
            previous = sample;
            silentRun = 0;
        }
    }
    const double seconds = started < 0 ? 0 : (double)(position - started) / rate;
    printf("recording %.1f s; gaps %ld (total %.1f ms, longest %.1f ms); clicks %ld\n", seconds, gaps,
           1000.0 * totalGap / rate, 1000.0 * longestGap / rate, clicks);
    return 0;
}
