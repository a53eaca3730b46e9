/*
 * Works out which audio output the mix plays on and lets the user move it. The answer is not
 * cached: outputs and isSystemDefault both ask playingId, which looks up the engine's device id in
 * the current device list. A new engine, a changed list and a choice therefore each have to be
 * followed by routeChanged.
 */
#include "timers/AudioRoutePickerState.h"

#include "engine/EngineEnvironment.h"

AudioRoutePickerState::AudioRoutePickerState(QObject *parent)
    : QObject(parent)
{
    m_mixerEngine.follow(this, EngineEnvironment::instance(), &EngineEnvironment::mixerEngine,
                         &EngineEnvironment::mixerEngineChanged, [this] { mixerEngineSwitched(); });
    connect(&m_devices, &AudioOutputDevices::changed, this, &AudioRoutePickerState::routeChanged);
}

void AudioRoutePickerState::setMixerEngine(MixerEngine *engine)
{
    m_mixerEngine.set(engine);
}

void AudioRoutePickerState::mixerEngineSwitched()
{
    emit mixerEngineChanged();
    emit routeChanged();
}

QByteArray AudioRoutePickerState::playingId() const
{
    // No engine or no output counts as nothing chosen, which leads to the default device.
    AudioOutput *output = m_mixerEngine ? m_mixerEngine->engine().output() : nullptr;
    const QByteArray chosen = output ? output->deviceId() : QByteArray();
    for (const AudioOutputDevice &device : m_devices.devices()) {
        if (!chosen.isEmpty() && device.id == chosen)
            return chosen;
    }
    for (const AudioOutputDevice &device : m_devices.devices()) {
        if (device.isDefault)
            return device.id;
    }
    return {};
}

QVariantList AudioRoutePickerState::outputs() const
{
    const QByteArray playing = playingId();
    QVariantList outputs;
    for (const AudioOutputDevice &device : m_devices.devices()) {
        outputs.append(QVariantMap{
            {QStringLiteral("id"), QString::fromUtf8(device.id)},
            {QStringLiteral("description"), device.description},
            {QStringLiteral("isChosen"), device.id == playing},
        });
    }
    return outputs;
}

bool AudioRoutePickerState::isSystemDefault() const
{
    const QByteArray playing = playingId();
    for (const AudioOutputDevice &device : m_devices.devices()) {
        if (device.id == playing)
            return device.isDefault;
    }
    // Reached when no listed device matches, as with an empty list.
    return true;
}

// Choosing the default stores an empty id, which playingId resolves through isDefault, so the mix
// counts as following whichever device is the default later.
void AudioRoutePickerState::choose(const QString &id)
{
    AudioOutput *output = m_mixerEngine ? m_mixerEngine->engine().output() : nullptr;
    if (!output)
        return;
    m_devices.refresh();
    const QByteArray device = id.toUtf8();
    // The default itself is chosen by following the default.
    output->setDeviceId(device == AudioOutputDevices::defaultId() ? QByteArray() : device);
    // The constructor listens to the device list and the engine switch, not to the output's id, so
    // the choice is announced here.
    emit routeChanged();
}
