#pragma once

#include <QObject>

class AudioSessionInterruptionCenter;

// Interrupts the audio while nothing can be heard: the last output going away
// or the sound server ending posts a began interruption, an output that can
// be heard coming back an ended one. A switch from one output to another is
// no interruption.
class AudioOutputInterruptionSource : public QObject
{
    Q_OBJECT

public:
    AudioOutputInterruptionSource(AudioSessionInterruptionCenter &center, bool isOutputAvailable,
                                  QObject *parent = nullptr);

    // Follows the sound server and its outputs from now on.
    static AudioOutputInterruptionSource *watchSystemOutputs(AudioSessionInterruptionCenter &center,
                                                             QObject *parent = nullptr);

    void setOutputAvailable(bool isOutputAvailable);

private:
    AudioSessionInterruptionCenter &m_center;
    bool m_isOutputAvailable;
};
