/*
 * Passes frames from a stored render function straight to the caller, with one started flag
 * deciding between sound and zeros.
 */
#include "platform/audio/OfflineAudioOutput.h"

#include <algorithm>

bool OfflineAudioOutput::start(const RenderFunction &render, QString *error)
{
    // A refusal leaves the earlier render function and started state as they were.
    if (m_refusesToStart) {
        if (error)
            *error = QStringLiteral("The audio output refused to start.");
        return false;
    }
    m_render = render;
    m_started = true;
    return true;
}

void OfflineAudioOutput::pause()
{
    m_started = false;
}

std::vector<float> OfflineAudioOutput::render(qsizetype frames)
{
    // Two floats per frame: 512 frames give 1024 samples.
    std::vector<float> samples(size_t(frames) * 2);
    render(samples.data(), frames);
    return samples;
}

void OfflineAudioOutput::render(float *interleaved, qsizetype frames)
{
    if (m_started && m_render)
        m_render(interleaved, frames);
    else
        std::fill(interleaved, interleaved + frames * 2, 0.0f);
}
