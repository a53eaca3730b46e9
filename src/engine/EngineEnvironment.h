#pragma once

#include "engine/MixerEngine.h"

#include <QJSEngine>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// The one MixerEngine of the process, the mix state, for every screen:
// `EngineEnvironment.mixerEngine`. The app sets it before it loads the window; the
// screen test environment sets its own and takes it back when it goes, so a
// screen follows whichever is set now. Shared views do not use it: they take
// their data as properties.
class EngineEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine NOTIFY mixerEngineChanged)

public:
    static EngineEnvironment &current();
    // The same object for every engine; C++ owns it.
    static EngineEnvironment *create(QQmlEngine *, QJSEngine *);

    MixerEngine *mixerEngine() const { return m_mixerEngine; }
    void setMixerEngine(MixerEngine *mixerEngine);

signals:
    void mixerEngineChanged();

private:
    EngineEnvironment() = default;

    QPointer<MixerEngine> m_mixerEngine;
};
