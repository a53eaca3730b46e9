/*
 * Allocates the sample memory for a buffer, giving null when it cannot be had, and keeps the frame
 * length within the capacity.
 */
#include "platform/audio/AudioPCMBuffer.h"

#include <algorithm>
#include <new>

AudioPCMBuffer::AudioPCMBuffer(const AudioFormat &format, quint32 frameCapacity, std::unique_ptr<float[]> samples)
    : m_format(format)
    , m_frameCapacity(frameCapacity)
    , m_samples(std::move(samples))
{
}

std::shared_ptr<AudioPCMBuffer> AudioPCMBuffer::create(const AudioFormat &format, quint32 frameCapacity)
{
    // The rate check is negated so that NaN, which compares false with everything, is refused too.
    if (format.channelCount <= 0 || !(format.sampleRate > 0))
        return nullptr;
    // Both factors are widened before multiplying. One second of 44.1 kHz stereo takes 88200
    // floats.
    std::unique_ptr<float[]> samples(new (std::nothrow) float[size_t(frameCapacity) * size_t(format.channelCount)]);
    if (!samples)
        return nullptr;
    return std::shared_ptr<AudioPCMBuffer>(new (std::nothrow)
                                               AudioPCMBuffer(format, frameCapacity, std::move(samples)));
}

void AudioPCMBuffer::setFrameLength(quint32 frameLength)
{
    m_frameLength = std::min(frameLength, m_frameCapacity);
}
