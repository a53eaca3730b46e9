#include "mixes/MixRules.h"

#include "mixes/MixPlayback.h"
#include "mixes/MixRecords.h"

Mix *MixRules::createMix(ObjectContext *context, MixerEngine *engine, const QString &name) const
{
    return context && engine ? ::createMix(*context, *engine, name) : nullptr;
}

void MixRules::renameMix(ObjectContext *context, MixerEngine *engine, Mix *mix, const QString &name) const
{
    if (context && engine && mix)
        ::renameMix(*context, *engine, *mix, name);
}

void MixRules::deleteMix(ObjectContext *context, MixerEngine *engine, Mix *mix) const
{
    if (context && engine)
        ::deleteMix(*context, *engine, mix);
}

QString MixRules::shownName(const Mix *mix) const
{
    return shownMixName(mix);
}

QString MixRules::cardTitle(const Mix *mix) const
{
    return mixCardTitle(mix);
}

QString MixRules::soundCountText(int count) const
{
    return mixSoundCountText(count);
}
