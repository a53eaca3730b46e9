#include "engine/EngineEnvironment.h"

EngineEnvironment &EngineEnvironment::current()
{
    static EngineEnvironment environment;
    return environment;
}

EngineEnvironment *EngineEnvironment::create(QQmlEngine *, QJSEngine *)
{
    EngineEnvironment *environment = &current();
    QJSEngine::setObjectOwnership(environment, QJSEngine::CppOwnership);
    return environment;
}

void EngineEnvironment::setMixerEngine(MixerEngine *mixerEngine)
{
    if (m_mixerEngine == mixerEngine)
        return;
    m_mixerEngine = mixerEngine;
    emit mixerEngineChanged();
}
