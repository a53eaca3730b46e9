#pragma once

#include "engine/MixerEngine.h"
#include "library/Sound.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Whether one sound is in the engine's mix, as a property a QML binding
// follows:
//   SoundSelection { id: selection; mixerEngine: root.mixerEngine; sound: root.sound }
//   ... visible: selection.isSelected
class SoundSelection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine WRITE setMixerEngine NOTIFY mixerEngineChanged)
    Q_PROPERTY(Sound *sound READ sound WRITE setSound NOTIFY soundChanged)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY isSelectedChanged)

public:
    explicit SoundSelection(QObject *parent = nullptr);

    MixerEngine *mixerEngine() const { return m_engine; }
    void setMixerEngine(MixerEngine *engine);
    Sound *sound() const { return m_sound; }
    void setSound(Sound *sound);
    bool isSelected() const { return m_isSelected; }

signals:
    void mixerEngineChanged();
    void soundChanged();
    void isSelectedChanged();

private:
    void update();

    QPointer<MixerEngine> m_engine;
    QPointer<Sound> m_sound;
    bool m_isSelected = false;
};
