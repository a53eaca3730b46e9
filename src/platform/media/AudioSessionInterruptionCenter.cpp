/*
 * Keeps the causes of an interruption as bits and posts a notice only when the set turns from
 * empty to non-empty or back.
 */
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

void AudioSessionInterruptionCenter::setCauseHolds(AudioSessionInterruption::Cause cause, bool holds)
{
    const quint8 before = m_causes;
    // For example, sleep gives 1 and posts began, noOutput makes it 3, the end of sleep leaves 2,
    // and the end of noOutput gives 0 and posts ended. The field changes before the post, so an
    // observer called directly already sees the new isInterrupted().
    m_causes = holds ? quint8(m_causes | quint8(cause)) : quint8(m_causes & ~quint8(cause));
    if (before == 0 && m_causes != 0)
        postInterruption(AudioSessionInterruption::Type::began);
    else if (before != 0 && m_causes == 0)
        postInterruption(AudioSessionInterruption::Type::ended);
}
