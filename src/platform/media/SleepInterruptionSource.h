#pragma once

#include <QDBusConnection>
#include <QObject>

class AudioSessionInterruptionCenter;

// Interrupts the audio while the machine sleeps: logind announces sleep and
// wake-up with PrepareForSleep on the system bus, which becomes a began and an
// ended interruption. Only logind itself is listened to.
class SleepInterruptionSource : public QObject
{
    Q_OBJECT

public:
    SleepInterruptionSource(AudioSessionInterruptionCenter &center, QDBusConnection systemBus,
                            QObject *parent = nullptr);

    // False when the bus is not there: then no sleep is ever reported.
    bool isListening() const { return m_isListening; }

private slots:
    void prepareForSleep(bool isGoingToSleep);

private:
    AudioSessionInterruptionCenter &m_center;
    bool m_isListening = false;
};
