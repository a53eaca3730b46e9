#pragma once

#include "platform/audio/AudioFormat.h"

#include <QByteArray>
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

    // The system audio output it plays to, by device id; empty while it
    // follows the system's default. An output that is no system device (the
    // offline render) has none and ignores a choice.
    virtual QByteArray deviceId() const { return {}; }
    // Moves the playback to that device (empty: the system's default) with no
    // pause in what it renders; whether it runs stays as it was. An id the
    // system does not offer means the default.
    virtual void setDeviceId(const QByteArray &id) { Q_UNUSED(id) }
};
