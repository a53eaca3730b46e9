#include "platform/media/AudioOutputInterruptionSource.h"

#include "platform/media/AudioSessionInterruptionCenter.h"

#include <QAudioDevice>
#include <QMediaDevices>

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
    auto *devices = new QMediaDevices(source);
    connect(devices, &QMediaDevices::audioOutputsChanged, source,
            [source] { source->setOutputAvailable(hasDefaultOutput()); });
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
