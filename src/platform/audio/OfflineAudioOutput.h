#pragma once

#include "platform/audio/AudioOutput.h"

#include <vector>

// An output that renders only when asked: frames go into memory on the
// caller's thread. For tests and benchmarks; it can be told to refuse to
// start, as a real output may.
class OfflineAudioOutput : public AudioOutput
{
public:
    bool start(const RenderFunction &render, QString *error) override;
    void pause() override;

    void setRefusesToStart(bool refuses) { m_refusesToStart = refuses; }
    bool isStarted() const { return m_started; }

    // Renders the next `frames` frames as the engine would play them:
    // interleaved stereo. Silence, with nothing moving, while not started.
    std::vector<float> render(qsizetype frames);
    // The same into caller memory (frames * 2 floats).
    void render(float *interleaved, qsizetype frames);

private:
    RenderFunction m_render;
    bool m_started = false;
    bool m_refusesToStart = false;
};
