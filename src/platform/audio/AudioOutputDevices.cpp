#include "platform/audio/AudioOutputDevices.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

AudioOutputDevices::AudioOutputDevices(QObject *parent)
    : QObject(parent)
    , m_devices(current())
{
    auto *devices = new QMediaDevices(this);
    connect(devices, &QMediaDevices::audioOutputsChanged, this, &AudioOutputDevices::refresh);
    // Qt 6.4's PulseAudio backend keeps its list of outputs current but does
    // not announce changes: the list (a read of memory, no call to the sound
    // server) is also looked at every second.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &AudioOutputDevices::refresh);
    poll->start(std::chrono::seconds(1));
}

QList<AudioOutputDevice> AudioOutputDevices::current()
{
    QList<AudioOutputDevice> devices;
    for (const QAudioDevice &device : QMediaDevices::audioOutputs())
        devices.append({device.id(), device.description(), device.isDefault()});
    return devices;
}

QByteArray AudioOutputDevices::defaultId()
{
    return QMediaDevices::defaultAudioOutput().id();
}

void AudioOutputDevices::refresh()
{
    QList<AudioOutputDevice> devices = current();
    if (devices == m_devices)
        return;
    m_devices = std::move(devices);
    emit changed();
}
