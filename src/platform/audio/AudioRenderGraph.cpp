#include "platform/audio/AudioRenderGraph.h"

#include <algorithm>

namespace {

// The two inner loops of the mix. The buffers never overlap; saying so lets
// the compiler use vector instructions (the file is built with a cost model
// that allows them, see the CMake file).
void addScaled(float *__restrict target, const float *__restrict source, qsizetype count, float volume)
{
    for (qsizetype i = 0; i < count; ++i)
        target[i] += source[i] * volume;
}

// The mix leaves here for the sound server, bounded: twelve loud sounds add up
// beyond full scale, and clipping is not left to the server. A NaN, which no
// bound holds, becomes silence.
void scaleWithinFullScale(float *__restrict samples, qsizetype count, float volume)
{
    for (qsizetype i = 0; i < count; ++i) {
        const float scaled = samples[i] * volume;
        samples[i] = scaled == scaled ? std::clamp(scaled, -1.0f, 1.0f) : 0.0f;
    }
}

} // namespace

RenderGraphExchange::~RenderGraphExchange()
{
    collectRetired();
    delete m_pending.exchange(nullptr);
    delete m_current;
}

void RenderGraphExchange::publish(std::unique_ptr<RenderSnapshot> snapshot)
{
    // A snapshot the render thread never picked up can be freed right here.
    delete m_pending.exchange(snapshot.release(), std::memory_order_acq_rel);
    collectRetired();
}

void RenderGraphExchange::collectRetired()
{
    RenderSnapshot *retired = m_retired.exchange(nullptr, std::memory_order_acquire);
    while (retired) {
        RenderSnapshot *next = retired->nextRetired;
        delete retired;
        retired = next;
    }
}

bool RenderGraphExchange::hasUncollected() const
{
    return m_pending.load(std::memory_order_acquire) || m_retired.load(std::memory_order_acquire);
}

void RenderGraphExchange::render(float *out, qsizetype frames, float outputVolume)
{
    if (RenderSnapshot *next = m_pending.exchange(nullptr, std::memory_order_acq_rel)) {
        if (RenderSnapshot *old = m_current) {
            old->nextRetired = m_retired.load(std::memory_order_relaxed);
            while (!m_retired.compare_exchange_weak(old->nextRetired, old, std::memory_order_release,
                                                    std::memory_order_relaxed)) { }
        }
        m_current = next;
    }

    std::fill(out, out + frames * 2, 0.0f);
    if (m_current) {
        for (RenderEntry &entry : m_current->entries)
            mix(entry, out, frames);
    }
    scaleWithinFullScale(out, frames * 2, outputVolume);
}

void RenderGraphExchange::mix(RenderEntry &entry, float *out, qsizetype frames)
{
    PlayerVoice &voice = *entry.voice;
    quint64 position = voice.framePosition.load(std::memory_order_relaxed);
    if (voice.appliedGeneration != entry.generation) {
        voice.appliedGeneration = entry.generation;
        position = 0;
    }
    const AudioPCMBuffer *buffer = entry.buffer.get();
    const quint64 length = buffer ? buffer->frameLength() : 0;
    if (entry.playing && length > 0) {
        const float volume = voice.volume.load(std::memory_order_relaxed);
        const float *samples = buffer->data();
        qsizetype done = 0;
        while (done < frames) {
            if (position >= length) {
                if (!entry.loops)
                    break;
                position = 0;
            }
            const qsizetype count = qsizetype(std::min<quint64>(quint64(frames - done), length - position));
            addScaled(out + done * 2, samples + position * 2, count * 2, volume);
            position += quint64(count);
            done += count;
        }
    }
    voice.framePosition.store(position, std::memory_order_relaxed);
}
