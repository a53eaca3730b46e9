/*
 * Forwards mix actions to the free functions of the same purpose, checking pointers before turning
 * them into references. It holds no state of its own here.
 */
#include "mixes/MixActions.h"

#include "mixes/MixPlayback.h"
#include "mixes/MixRecords.h"

Mix *MixActions::createMix(ObjectContext *context, MixerEngine *engine, const QString &name) const
{
    // The leading :: picks the free function; without it the name would find this member. A null
    // context or engine gives a null result.
    return context && engine ? ::createMix(*context, *engine, name) : nullptr;
}

void MixActions::renameMix(ObjectContext *context, MixerEngine *engine, Mix *mix, const QString &name) const
{
    // All three are dereferenced, so a null one makes the call do nothing.
    if (context && engine && mix)
        ::renameMix(*context, *engine, *mix, name);
}

void MixActions::deleteMix(ObjectContext *context, MixerEngine *engine, Mix *mix) const
{
    // The mix is passed on as a pointer, so only the context and engine are checked here.
    if (context && engine)
        ::deleteMix(*context, *engine, mix);
}

QString MixActions::shownName(const Mix *mix) const
{
    // A null mix is accepted and shows as "☽".
    return shownMixName(mix);
}

QString MixActions::cardTitle(const Mix *mix) const
{
    return mixCardTitle(mix);
}

QString MixActions::soundCountText(int count) const
{
    return mixSoundCountText(count);
}
