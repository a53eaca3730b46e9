#pragma once

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioMixerNode.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRenderGraph.h"

#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class AudioPlayerNode;

// The audio graph: player nodes attached to the engine and connected to its
// main mixer, rendered into one output. Built and changed on the main thread;
// rendering runs on the output's thread and never waits for the main thread.
class AudioEngine
{
public:
    // Without an output the engine plays to the system's default audio
    // output, or, on a system without one, into a silent output paced in
    // real time.
    explicit AudioEngine(std::unique_ptr<AudioOutput> output = nullptr);
    ~AudioEngine();
    AudioEngine(const AudioEngine &) = delete;
    AudioEngine &operator=(const AudioEngine &) = delete;

    AudioMixerNode *mainMixerNode() { return &m_mixer; }
    AudioOutput *output() const { return m_output.get(); }

    // Adds the node to the graph; it renders once connected. A node attached
    // to another engine is moved here.
    void attach(AudioPlayerNode *node);
    // Connects an attached node to the main mixer. The format must be the
    // engine's one format; false otherwise, or when the node is not attached.
    bool connect(AudioPlayerNode *node, AudioMixerNode *mixer, const AudioFormat &format);
    // Removes the node from the graph. Its buffer is released once the render
    // thread has let go of it.
    void detach(AudioPlayerNode *node);
    qsizetype attachedNodeCount() const { return qsizetype(m_nodes.size()); }

    // Starts rendering, or resumes after pause where every node stood. Starting
    // a running engine does nothing and succeeds. False, with a description in
    // `error`, when the output refuses to start.
    bool start(QString *error = nullptr);
    // Stops rendering; every node keeps its buffer and position.
    void pause();
    bool isRunning() const { return m_running; }

private:
    friend class AudioPlayerNode;
    void publishGraph();
    void collectWhenReleased();
    // Tells the shared audio session when the engine begins to sound:
    // running with at least one node connected.
    void updateSounding();

    AudioMixerNode m_mixer;
    RenderGraphExchange m_exchange;
    std::unique_ptr<AudioOutput> m_output;
    std::vector<AudioPlayerNode *> m_nodes;
    bool m_running = false;
    bool m_isSounding = false;
    QTimer m_collectTimer;
};
