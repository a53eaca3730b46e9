#include "platform/media/AudioOutputInterruptionSource.h"

#include "platform/media/AudioSessionInterruptionCenter.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

namespace {

bool hasDefaultOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

AudioOutputInterruptionSource::AudioOutputInterruptionSource(AudioSessionInterruptionCenter &center,
                                                             bool isOutputAvailable, QObject *parent)
    : QObject(parent)
    , m_center(center)
    , m_isOutputAvailable(isOutputAvailable)
{
}

AudioOutputInterruptionSource *AudioOutputInterruptionSource::watchSystemOutputs(AudioSessionInterruptionCenter &center,
                                                                                 QObject *parent)
{
    auto *source = new AudioOutputInterruptionSource(center, hasDefaultOutput(), parent);
    const auto check = [source] { source->setOutputAvailable(hasDefaultOutput()); };
    auto *devices = new QMediaDevices(source);
    connect(devices, &QMediaDevices::audioOutputsChanged, source, check);
    // Qt 6.4's PulseAudio backend keeps its list of outputs current but does
    // not announce changes, so the list is also looked at every second (a
    // read of that list, no call to the sound server).
    auto *poll = new QTimer(source);
    connect(poll, &QTimer::timeout, source, check);
    poll->start(std::chrono::seconds(1));
    return source;
}

void AudioOutputInterruptionSource::setOutputAvailable(bool isOutputAvailable)
{
    if (isOutputAvailable == m_isOutputAvailable)
        return;
    m_isOutputAvailable = isOutputAvailable;
    m_center.postInterruption(isOutputAvailable ? AudioSessionInterruption::Type::ended
                                                : AudioSessionInterruption::Type::began);
}
