#pragma once

#include <QString>

#include <vector>

// MP3 files made by the tests, encoded with the lame library.
namespace Mp3Fixture {

struct Options
{
    int sampleRate = 44100;
    int channelCount = 2;
    int bitRate = 128;
    // The Info tag carries the encoder delay and padding that gapless decoding
    // removes.
    bool writesInfoTag = true;
};

// Encodes interleaved samples (-1 to 1) into an MP3 file at `path`.
bool write(const QString &path, const std::vector<float> &interleaved, const Options &options,
           QString *error = nullptr);

// `frames` frames of a sine of `frequency` Hz at `amplitude`, on every
// channel; the right channel, when there is one, at half the amplitude.
std::vector<float> sine(qsizetype frames, double frequency, float amplitude, const Options &options);

} // namespace Mp3Fixture
