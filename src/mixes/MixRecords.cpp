/*
 * Writes mix records and keeps the engine's selection in step with them. Each operation changes
 * the context first, then saves, and only then touches the engine, going on even when the save
 * fails. createMix reads its volumes from the engine's nodes, so the selection must still be in
 * place when it runs.
 */
#include "mixes/MixRecords.h"

#include "library/RecordID.h"
#include "platform/console/Console.h"

namespace {

void save(ObjectContext &context)
{
    QString error;
    if (!context.save(&error))
        Console::printError(error);
}

} // namespace

QHash<QString, float> selectionVolumes(const MixerEngine &engine)
{
    QHash<QString, float> volumes;
    for (const auto &selected : engine.selectedSounds()) {
        if (const std::optional<QString> id = selected.sound->id())
            volumes.insert(*id, selected.node->volume());
    }
    return volumes;
}

Mix *createMix(ObjectContext &context, MixerEngine &engine, const QString &name)
{
    Mix *mix = context.insertNew<Mix>();
    mix->setId(newRecordID());
    mix->setName(name);
    mix->setSoundVolumes(selectionVolumes(engine));
    save(context);
    engine.setSelectedMix(mix);
    engine.updateNowPlayingInfo();
    return mix;
}

void renameMix(ObjectContext &context, MixerEngine &engine, Mix &mix, const QString &name)
{
    mix.setName(name);
    save(context);
    engine.updateNowPlayingInfo();
    engine.restartPlayback();
}

void deleteMix(ObjectContext &context, MixerEngine &engine, Mix *mix)
{
    if (!mix)
        return;
    context.deleteObject(mix);
    save(context);
    // Compares addresses only, so the mix is not read after its deletion; a different selected mix
    // stays linked.
    if (engine.selectedMix() == mix)
        engine.setSelectedMix(nullptr);
    engine.updateNowPlayingInfo();
}
