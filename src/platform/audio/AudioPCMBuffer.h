#pragma once

#include "platform/audio/AudioFormat.h"

#include <QtGlobal>

#include <memory>
#include <vector>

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

    float *data() { return m_samples.data(); }
    const float *data() const { return m_samples.data(); }

    AudioPCMBuffer(const AudioFormat &format, quint32 frameCapacity);

private:
    AudioFormat m_format;
    quint32 m_frameCapacity;
    quint32 m_frameLength = 0;
    std::vector<float> m_samples;
};
