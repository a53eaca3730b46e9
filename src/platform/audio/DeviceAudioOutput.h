#pragma once

#include "platform/audio/AudioOutput.h"

#include <QThread>

class DeviceAudioWorker;

// The system's default audio output, fed from a dedicated audio thread so the
// main thread may block without a dropout. On a system without audio outputs
// (a headless machine) it renders into a silent output paced in real time, so
// playback behaves the same everywhere; only an output that exists can refuse
// to start.
class DeviceAudioOutput : public AudioOutput
{
public:
    DeviceAudioOutput();
    ~DeviceAudioOutput() override;

    bool start(const RenderFunction &render, QString *error) override;
    void pause() override;

    // Whether the output renders into the silent real-time output (known once
    // started).
    bool isSilent() const;

private:
    QThread m_thread;
    DeviceAudioWorker *m_worker = nullptr;
};
