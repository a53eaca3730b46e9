/*
 * Swaps the shared engine pointer, notifying only on a real change.
 */
#include "engine/EngineEnvironment.h"

void EngineEnvironment::setMixerEngine(MixerEngine *mixerEngine)
{
    if (m_mixerEngine == mixerEngine)
        return;
    m_mixerEngine = mixerEngine;
    emit mixerEngineChanged();
}
