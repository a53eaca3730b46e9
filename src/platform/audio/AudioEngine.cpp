/*
 * Keeps the list of player nodes and turns their state into snapshots for the render thread.
 * Connecting a node, or changing one that is connected, leads to publishGraph, which copies the
 * connected nodes' fields and hands them to the exchange. The callback given to the output in
 * start reads only that exchange and the mixer's volume, never the node list. A timer on the main
 * thread frees the snapshots that rendering has dropped.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/AudioPlayerNode.h"
#include "platform/audio/AudioSession.h"
#include "platform/audio/DeviceAudioOutput.h"

#include <algorithm>

AudioEngine::AudioEngine(std::unique_ptr<AudioOutput> output)
    : m_output(output ? std::move(output) : std::make_unique<DeviceAudioOutput>())
{
    // Snapshots the render thread let go of are freed on this thread soon
    // after, so a removed sound's memory does not wait for the next change.
    m_collectTimer.setInterval(100);
    m_collectTimer.callOnTimeout([this] { collectWhenReleased(); });
}

AudioEngine::~AudioEngine()
{
    // The output goes first: after it, nothing renders any more.
    m_output.reset();
    // The nodes are not owned and may outlive the engine. Clearing their pointer keeps their
    // destructors from calling detach on an engine that is gone.
    for (AudioPlayerNode *node : m_nodes) {
        node->m_engine = nullptr;
        node->m_connected = false;
    }
}

void AudioEngine::attach(AudioPlayerNode *node)
{
    if (!node || node->m_engine == this)
        return;
    // The old engine has to drop its pointer first: the node's destructor detaches only from
    // m_engine, so a second list would keep a dangling entry.
    if (node->m_engine)
        node->m_engine->detach(node);
    node->m_engine = this;
    node->m_connected = false;
    m_nodes.push_back(node);
}

bool AudioEngine::connect(AudioPlayerNode *node, AudioMixerNode *mixer, const AudioFormat &format)
{
    if (!node || node->m_engine != this || mixer != &m_mixer || format != AudioFormat::standard())
        return false;
    node->m_connected = true;
    publishGraph();
    updateSounding();
    return true;
}

void AudioEngine::detach(AudioPlayerNode *node)
{
    const auto found = std::find(m_nodes.begin(), m_nodes.end(), node);
    if (found == m_nodes.end())
        return;
    m_nodes.erase(found);
    // Read before the flag is cleared. Only connected nodes are in a snapshot, so removing an
    // unconnected one needs no publish.
    const bool wasConnected = node->m_connected;
    node->m_engine = nullptr;
    node->m_connected = false;
    if (wasConnected)
        publishGraph();
    updateSounding();
}

bool AudioEngine::start(QString *error)
{
    if (m_running)
        return true;
    const bool started
        = m_output->start([this](float *interleaved,
                                 qsizetype frames) { m_exchange.render(interleaved, frames, m_mixer.outputVolume()); },
                          error);
    if (!started)
        return false;
    m_running = true;
    // Changes made during a pause can leave a snapshot pending, and the timer runs only while
    // m_running is true, so it is armed again here.
    collectWhenReleased();
    updateSounding();
    return true;
}

void AudioEngine::pause()
{
    if (!m_running)
        return;
    m_output->pause();
    m_running = false;
    m_collectTimer.stop();
    m_exchange.collectRetired();
    updateSounding();
}

void AudioEngine::updateSounding()
{
    const bool isSounding = m_running
        && std::any_of(m_nodes.begin(), m_nodes.end(), [](const AudioPlayerNode *node) { return node->m_connected; });
    // Only the step from silent to sounding is reported: a second node connected to a running
    // engine tells the session nothing new, but a pause followed by start does.
    const bool began = isSounding && !m_isSounding;
    m_isSounding = isSounding;
    if (began)
        AudioSession::sharedInstance().audioDidStart();
}

void AudioEngine::publishGraph()
{
    auto snapshot = std::make_unique<RenderSnapshot>();
    snapshot->entries.reserve(m_nodes.size());
    for (const AudioPlayerNode *node : m_nodes) {
        if (node->m_connected)
            snapshot->entries.push_back(
                {node->m_voice, node->m_buffer, node->m_loops, node->m_playing, node->m_generation});
    }
    m_exchange.publish(std::move(snapshot));
    collectWhenReleased();
}

// Frees what has been retired, then keeps the timer going only while a running output may still
// release more. While paused no block picks up a pending snapshot, so polling would be pointless.
void AudioEngine::collectWhenReleased()
{
    m_exchange.collectRetired();
    if (m_running && m_exchange.hasUncollected())
        m_collectTimer.start();
    else
        m_collectTimer.stop();
}
