#pragma once

#include "engine/MixerEngine.h"
#include "library/Sound.h"
#include "platform/EnvironmentService.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Whether one sound is in the engine's mix or on its way in, as a property a
// QML binding follows; the engine is the environment's unless a test sets its own:
//   SoundSelection { id: selection; sound: root.sound }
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

    MixerEngine *mixerEngine() const { return m_engine.get(); }
    void setMixerEngine(MixerEngine *engine);
    Sound *sound() const { return m_sound; }
    void setSound(Sound *sound);
    bool isSelected() const { return m_isSelected; }

signals:
    void mixerEngineChanged();
    void soundChanged();
    void isSelectedChanged();

private:
    void engineChanged();
    void update();

    EnvironmentService<MixerEngine> m_engine;
    QMetaObject::Connection m_selectionChanged;
    QMetaObject::Connection m_loadingChanged;
    QPointer<Sound> m_sound;
    bool m_isSelected = false;
};
