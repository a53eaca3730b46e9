#include "platform/audio/AudioPCMBuffer.h"

#include <algorithm>
#include <new>

AudioPCMBuffer::AudioPCMBuffer(const AudioFormat &format, quint32 frameCapacity)
    : m_format(format)
    , m_frameCapacity(frameCapacity)
    , m_samples(size_t(frameCapacity) * size_t(format.channelCount))
{
}

std::shared_ptr<AudioPCMBuffer> AudioPCMBuffer::create(const AudioFormat &format, quint32 frameCapacity)
{
    if (format.channelCount <= 0 || !(format.sampleRate > 0))
        return nullptr;
    try {
        return std::make_shared<AudioPCMBuffer>(format, frameCapacity);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void AudioPCMBuffer::setFrameLength(quint32 frameLength)
{
    m_frameLength = std::min(frameLength, m_frameCapacity);
}
