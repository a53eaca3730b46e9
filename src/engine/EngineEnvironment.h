#pragma once

#include "engine/MixerEngine.h"
#include "platform/AppSingleton.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The one MixerEngine of the process, the mix state, for every screen:
// `EngineEnvironment.mixerEngine`. The app sets it before it loads the window; the
// screen test environment sets its own and takes it back when it goes, so a
// screen follows whichever is set now. Shared views do not use it: they take
// their data as properties.
class EngineEnvironment : public QObject, public AppSingleton<EngineEnvironment>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(MixerEngine *mixerEngine READ mixerEngine NOTIFY mixerEngineChanged)

public:
    MixerEngine *mixerEngine() const { return m_mixerEngine; }
    void setMixerEngine(MixerEngine *mixerEngine);

signals:
    void mixerEngineChanged();

private:
    friend class AppSingleton<EngineEnvironment>;
    explicit EngineEnvironment(QObject *parent)
        : QObject(parent)
    {
    }

    QPointer<MixerEngine> m_mixerEngine;
};
