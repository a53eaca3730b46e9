#pragma once

#include "platform/audio/AudioFormat.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// Where an engine's rendered audio goes. The engine calls start and pause on
// the main thread; the output calls the render function, from whatever thread
// it renders on, for interleaved frames in the engine's format.
class AudioOutput
{
public:
    using RenderFunction = std::function<void(float *interleaved, qsizetype frames)>;

    virtual ~AudioOutput() = default;

    // Starts, or resumes after pause, pulling frames through `render`. False,
    // with a description in `error`, when the output refuses to start.
    virtual bool start(const RenderFunction &render, QString *error) = 0;
    // Stops pulling frames until the next start.
    virtual void pause() = 0;
};
