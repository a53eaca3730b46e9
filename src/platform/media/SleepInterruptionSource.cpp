#include "platform/media/SleepInterruptionSource.h"

#include "platform/media/AudioSessionInterruptionCenter.h"

SleepInterruptionSource::SleepInterruptionSource(AudioSessionInterruptionCenter &center, QDBusConnection systemBus,
                                                 QObject *parent)
    : QObject(parent)
    , m_center(center)
{
    // Naming the service makes the bus deliver the signal only from the
    // current owner of logind's name.
    m_isListening = systemBus.isConnected()
        && systemBus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                             QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                             SLOT(prepareForSleep(bool)));
}

void SleepInterruptionSource::prepareForSleep(bool isGoingToSleep)
{
    m_center.setCauseHolds(AudioSessionInterruption::Cause::sleep, isGoingToSleep);
}
