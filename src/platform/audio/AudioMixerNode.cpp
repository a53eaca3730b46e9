/*
 * Holds the mix level, clamped to 0 to 1, in an atomic that the render callback reads while the
 * main thread sets it. Relaxed order is enough, as no other data is published through it.
 */
#include "platform/audio/AudioMixerNode.h"

#include <algorithm>

float AudioMixerNode::outputVolume() const
{
    return m_outputVolume.load(std::memory_order_relaxed);
}

void AudioMixerNode::setOutputVolume(float volume)
{
    m_outputVolume.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}
