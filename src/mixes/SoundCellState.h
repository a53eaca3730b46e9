#pragma once

#include "engine/MixerEngine.h"
#include "library/Sound.h"
#include "platform/EnvironmentService.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The volume slider of one mixer row, tied to its sound's player node.
// `value` is the slider's value: each change is written to the node at once
// (the render thread picks it up with its next block). A change of the node's
// volume that differs from what the row last saw unlinks the selection from
// its saved mix; loading the node's volume into the slider writes the same
// value back and so unlinks nothing. Once the sound has left the selection the
// row acts on nothing. The engine is the environment's unless a test sets its
// own.
//   SoundCellState { id: volume; sound: root.sound }
//   CustomSlider { percentage: volume }
//   Component.onCompleted: volume.loadVolume()
class SoundCellState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine WRITE setMixerEngine NOTIFY mixerEngineChanged)
    Q_PROPERTY(Sound *sound READ sound WRITE setSound NOTIFY soundChanged)
    Q_PROPERTY(float value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit SoundCellState(QObject *parent = nullptr);

    MixerEngine *mixerEngine() const { return m_engine; }
    void setMixerEngine(MixerEngine *engine);
    Sound *sound() const { return m_sound; }
    void setSound(Sound *sound);
    float value() const { return m_value; }
    // Runs applyVolume on every change.
    void setValue(float value);

    // Takes the node's current volume into the slider.
    Q_INVOKABLE void loadVolume();
    // Sets the node's volume to the slider's value.
    void applyVolume();
    // Clears the engine's saved mix when the node's volume has really changed.
    void unlinkSavedMix();

signals:
    void mixerEngineChanged();
    void soundChanged();
    void valueChanged();

private:
    void mixerEngineSwitched();
    EnvironmentService<MixerEngine> m_engine;
    QPointer<Sound> m_sound;
    QMetaObject::Connection m_nodeVolume;
    float m_value = 0;
    float m_seenNodeVolume = 0;
};
