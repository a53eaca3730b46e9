#pragma once

#include "platform/audio/AudioFormat.h"

#include <QtGlobal>

#include <memory>

// Audio frames in memory: `frameCapacity` frames of room, of which the first
// `frameLength` hold audio. Samples are interleaved 32-bit floats.
class AudioPCMBuffer
{
public:
    // A buffer with room for `frameCapacity` frames, or none when that much
    // memory cannot be had.
    static std::shared_ptr<AudioPCMBuffer> create(const AudioFormat &format, quint32 frameCapacity);

    const AudioFormat &format() const { return m_format; }
    quint32 frameCapacity() const { return m_frameCapacity; }
    quint32 frameLength() const { return m_frameLength; }
    // Clamped to the capacity.
    void setFrameLength(quint32 frameLength);

    // Samples past the frame length are unspecified.
    float *data() { return m_samples.get(); }
    const float *data() const { return m_samples.get(); }

private:
    AudioPCMBuffer(const AudioFormat &format, quint32 frameCapacity, std::unique_ptr<float[]> samples);

    AudioFormat m_format;
    quint32 m_frameCapacity;
    quint32 m_frameLength = 0;
    // Left uninitialised: a decoded file fills it at once, and zeroing tens
    // of megabytes first would cost as much as the decode.
    std::unique_ptr<float[]> m_samples;
};
