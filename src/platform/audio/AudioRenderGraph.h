#pragma once

#include "platform/audio/AudioPCMBuffer.h"

#include <atomic>
#include <memory>
#include <vector>

// What the render thread reads, and how it gets there without a lock.
//
// The main thread describes the graph as an immutable snapshot and publishes
// it; the render thread picks up the newest one at the start of a block and
// hands the one it let go back through a lock-free list. Only the main thread
// frees snapshots, so a detached node's buffer is released on the main thread
// and only after the render thread stopped reading it.

// The part of a player node that lives as long as any snapshot names it.
struct PlayerVoice
{
    // Written by the main thread, read once per block by the render thread.
    std::atomic<float> volume{1.0f};
    // Written by the render thread, read by anyone.
    std::atomic<quint64> framePosition{0};
    // Render thread only: the stop/reset generation last applied.
    quint64 appliedGeneration = 0;
};

struct RenderEntry
{
    std::shared_ptr<PlayerVoice> voice;
    std::shared_ptr<const AudioPCMBuffer> buffer;
    bool loops = false;
    bool playing = false;
    // Grows when the node is stopped or reset: its position goes back to 0.
    quint64 generation = 0;
};

struct RenderSnapshot
{
    std::vector<RenderEntry> entries;
    RenderSnapshot *nextRetired = nullptr;
};

class RenderGraphExchange
{
public:
    RenderGraphExchange() = default;
    RenderGraphExchange(const RenderGraphExchange &) = delete;
    RenderGraphExchange &operator=(const RenderGraphExchange &) = delete;
    // Call only when no render is running or will run again.
    ~RenderGraphExchange();

    // Main thread.
    void publish(std::unique_ptr<RenderSnapshot> snapshot);
    // Main thread: frees the snapshots the render thread let go of.
    void collectRetired();
    // Main thread: whether a snapshot still waits for the render thread or
    // for collection.
    bool hasUncollected() const;

    // Render thread: mixes `frames` interleaved stereo frames into `out`,
    // overwriting it, and applies `outputVolume`. Every sample it gives is
    // a number within full scale (-1 to 1).
    void render(float *out, qsizetype frames, float outputVolume);

private:
    static void mix(RenderEntry &entry, float *out, qsizetype frames);

    std::atomic<RenderSnapshot *> m_pending{nullptr};
    std::atomic<RenderSnapshot *> m_retired{nullptr};
    RenderSnapshot *m_current = nullptr;
};
