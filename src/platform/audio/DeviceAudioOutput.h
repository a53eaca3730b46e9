#pragma once

#include "platform/audio/AudioOutput.h"

#include <QThread>

#include <memory>

class AudioOutputDevices;
class DeviceAudioWorker;

// The system's default audio output, or the one chosen, fed from a dedicated
// audio thread so the main thread may block without a dropout. On a system without audio outputs
// (a headless machine) it renders into a silent output paced in real time, so
// playback behaves the same everywhere; only an output that exists can refuse
// to start. A chosen output that goes away hands the playback back to the
// default.
class DeviceAudioOutput : public AudioOutput
{
public:
    DeviceAudioOutput();
    ~DeviceAudioOutput() override;

    bool start(const RenderFunction &render, QString *error) override;
    void pause() override;
    QByteArray deviceId() const override;
    void setDeviceId(const QByteArray &id) override;

    // Whether the output renders into the silent real-time output (known once
    // started).
    bool isSilent() const;

private:
    void followDevices();

    QThread m_thread;
    QByteArray m_deviceId;
    // Made when an output is first chosen, to see it go.
    std::unique_ptr<AudioOutputDevices> m_devices;
    DeviceAudioWorker *m_worker = nullptr;
};
