#pragma once

#include <QtGlobal>

#include <memory>

class AudioEngine;
class AudioPCMBuffer;
struct PlayerVoice;

// A source node that plays a buffer of audio. Used on the main thread; the
// render thread sees its changes at the start of the next block.
class AudioPlayerNode
{
public:
    enum class BufferOptions { None, Loops };

    AudioPlayerNode();
    // Detaches the node from its engine first.
    ~AudioPlayerNode();
    AudioPlayerNode(const AudioPlayerNode &) = delete;
    AudioPlayerNode &operator=(const AudioPlayerNode &) = delete;

    // Schedules the buffer to start as soon as the node plays, in place of
    // anything scheduled before. With Loops it repeats with no gap until the
    // node is stopped; a buffer that holds no frames plays silence.
    void scheduleBuffer(std::shared_ptr<const AudioPCMBuffer> buffer, BufferOptions options);
    void play();
    // Stops playing and drops what is scheduled.
    void stop();
    // Drops what is scheduled; the node plays silence until it gets a buffer.
    void reset();
    bool isPlaying() const { return m_playing; }

    // The node's level, 0 to 1: the one copy of it, read by the render thread.
    float volume() const;
    void setVolume(float volume);

    // Frames played of the scheduled buffer; wraps with each loop.
    quint64 framePosition() const;

    AudioEngine *engine() const { return m_engine; }

private:
    friend class AudioEngine;
    void changed();

    std::shared_ptr<PlayerVoice> m_voice;
    std::shared_ptr<const AudioPCMBuffer> m_buffer;
    bool m_loops = false;
    bool m_playing = false;
    quint64 m_generation = 0;
    AudioEngine *m_engine = nullptr;
    bool m_connected = false;
};
