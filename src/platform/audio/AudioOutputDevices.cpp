/*
 * Keeps a copy of the shared sound server's output list and refreshes it on each of the server's
 * change signals.
 */
#include "platform/audio/AudioOutputDevices.h"

#include "platform/audio/SoundServer.h"

AudioOutputDevices::AudioOutputDevices(QObject *parent)
    : QObject(parent)
    , m_devices(current())
{
    connect(&SoundServer::shared(), &SoundServer::changed, this, &AudioOutputDevices::refresh);
}

QList<AudioOutputDevice> AudioOutputDevices::current()
{
    return SoundServer::shared().outputs();
}

QByteArray AudioOutputDevices::defaultId()
{
    return SoundServer::shared().defaultOutputId();
}

void AudioOutputDevices::refresh()
{
    QList<AudioOutputDevice> devices = current();
    // Id, description, default flag and order all count, so a new default alone is a change, while
    // a repeated identical list emits nothing.
    if (devices == m_devices)
        return;
    m_devices = std::move(devices);
    emit changed();
}
