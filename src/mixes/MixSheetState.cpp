/*
 * Creates, renames and deletes a mix on behalf of a sheet, with the store context and the engine
 * taken from the environment. Each write first checks that what it needs is there, then changes
 * the record, saves, and updates the engine, even after a failed save. The mix is held weakly, so
 * one destroyed elsewhere reads as null and renaming or deleting it does nothing.
 */
#include "mixes/MixSheetState.h"

#include "engine/EngineEnvironment.h"
#include "library/RecordID.h"
#include "platform/console/Console.h"
#include "platform/store/StoreEnvironment.h"

namespace {

// Each selected sound's id to its node's current volume. A sound without an
// id is left out: every such sound would share the one key "".
QHash<QString, float> selectionVolumes(const MixerEngine &engine)
{
    QHash<QString, float> volumes;
    for (const auto &selected : engine.selectedSounds()) {
        if (const std::optional<QString> id = selected.sound->id())
            volumes.insert(*id, selected.node->volume());
    }
    return volumes;
}

} // namespace

MixSheetState::MixSheetState(QObject *parent)
    : QObject(parent)
{
    // Following assigns the current service at once, so both are in place on return if the
    // environment has them.
    m_context.follow(this, StoreEnvironment::instance(), &StoreEnvironment::managedObjectContext,
                     &StoreEnvironment::managedObjectContextChanged, [this] { emit managedObjectContextChanged(); });
    m_engine.follow(this, EngineEnvironment::instance(), &EngineEnvironment::mixerEngine,
                    &EngineEnvironment::mixerEngineChanged, [this] { emit mixerEngineChanged(); });
}

void MixSheetState::setMix(Mix *mix)
{
    if (m_mix == mix)
        return;
    m_mix = mix;
    emit mixChanged();
}

Mix *MixSheetState::createMix(const QString &name)
{
    // Tested before the insert, so a missing service leaves no half-filled record behind; m_mix is
    // neither needed nor changed.
    if (!m_context || !m_engine)
        return nullptr;
    Mix *mix = m_context->insertNew<Mix>();
    mix->setId(newRecordID());
    mix->setName(name);
    mix->setSoundVolumes(selectionVolumes(*m_engine));
    save();
    m_engine->setSelectedMix(mix);
    m_engine->updateNowPlayingInfo();
    return mix;
}

void MixSheetState::renameMix(const QString &name)
{
    if (!m_context || !m_engine || !m_mix)
        return;
    m_mix->setName(name);
    save();
    m_engine->updateNowPlayingInfo();
    m_engine->restartPlayback();
}

void MixSheetState::deleteMix()
{
    if (!m_context || !m_engine || !m_mix)
        return;
    // Keeps the address for the comparison below, since m_mix turns null if the object is
    // destroyed along the way.
    Mix *mix = m_mix;
    m_context->deleteObject(mix);
    save();
    if (m_engine->selectedMix() == mix)
        m_engine->setSelectedMix(nullptr);
    m_engine->updateNowPlayingInfo();
}

void MixSheetState::save()
{
    QString error;
    if (!m_context->save(&error))
        Console::printError(error);
}
