/*
 * Holds what a node should play on the main thread. Changes of buffer, looping or play state end
 * in changed, which has the engine publish a new snapshot. Volume bypasses snapshots through an
 * atomic in the shared voice.
 */
#include "platform/audio/AudioPlayerNode.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioRenderGraph.h"

#include <algorithm>

AudioPlayerNode::AudioPlayerNode()
    : m_voice(std::make_shared<PlayerVoice>())
{
}

AudioPlayerNode::~AudioPlayerNode()
{
    if (m_engine)
        m_engine->detach(this);
}

void AudioPlayerNode::scheduleBuffer(std::shared_ptr<const AudioPCMBuffer> buffer, BufferOptions options)
{
    m_buffer = std::move(buffer);
    m_loops = options == BufferOptions::Loops;
    // A new generation makes the mix start at frame 0, even if the same buffer is scheduled again.
    ++m_generation;
    changed();
}

void AudioPlayerNode::play()
{
    m_playing = true;
    changed();
}

void AudioPlayerNode::stop()
{
    m_playing = false;
    m_buffer.reset();
    ++m_generation;
    changed();
}

void AudioPlayerNode::reset()
{
    m_buffer.reset();
    ++m_generation;
    changed();
}

float AudioPlayerNode::volume() const
{
    return m_voice->volume.load(std::memory_order_relaxed);
}

void AudioPlayerNode::setVolume(float volume)
{
    m_voice->volume.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

quint64 AudioPlayerNode::framePosition() const
{
    // Without a buffer this is 0 at once, even before the render thread has applied the reset.
    return m_buffer ? m_voice->framePosition.load(std::memory_order_relaxed) : 0;
}

void AudioPlayerNode::changed()
{
    // Before connection, changes stay in the fields, and connect publishes them.
    if (m_engine && m_connected)
        m_engine->publishGraph();
}
