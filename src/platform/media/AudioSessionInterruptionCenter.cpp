#include "platform/media/AudioSessionInterruptionCenter.h"

AudioSessionInterruptionCenter::AudioSessionInterruptionCenter(QObject *parent)
    : QObject(parent)
{
}

AudioSessionInterruptionCenter &AudioSessionInterruptionCenter::defaultCenter()
{
    static AudioSessionInterruptionCenter center;
    return center;
}

void AudioSessionInterruptionCenter::post(const AudioSessionInterruptionNotification &notification)
{
    emit interruptionNotification(notification);
}

void AudioSessionInterruptionCenter::postInterruption(AudioSessionInterruption::Type type)
{
    post({QVariantMap{{AudioSessionInterruption::typeKey, QVariant::fromValue(static_cast<quint64>(type))}}});
}
