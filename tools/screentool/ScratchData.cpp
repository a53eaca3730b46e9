/*
 * Builds the temporary store and a mixer engine that plays into an offline output, and hands out
 * the store's view context.
 */
#include "ScratchData.h"

#include "platform/audio/OfflineAudioOutput.h"
#include "platform/files/DataLocations.h"

ScratchData::ScratchData()
{
    // The root is switched before the controller is created, so the store is set up under the
    // temporary folder.
    DataLocations::setRoot(m_root.path());
    m_controller = std::make_unique<DataController>();
    MixerEngine::Dependencies dependencies;
    dependencies.makeAudioOutput = [] { return std::make_unique<OfflineAudioOutput>(); };
    // The renderers show still screens: no countdown needs to tick.
    dependencies.tickInterval = std::chrono::hours(24);
    m_engine = std::make_unique<MixerEngine>(std::move(dependencies));
}

ObjectContext *ScratchData::context() const
{
    return m_controller->container()->viewContext();
}
