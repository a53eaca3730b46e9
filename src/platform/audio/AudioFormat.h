#pragma once

// The format of audio in memory: interleaved 32-bit float frames. The engine
// processes one format only, 44.1 kHz stereo, and every file is converted to
// it when it is read.
struct AudioFormat
{
    double sampleRate = 44100.0;
    int channelCount = 2;

    static constexpr AudioFormat standard() { return {}; }

    friend constexpr bool operator==(const AudioFormat &, const AudioFormat &) = default;
};
