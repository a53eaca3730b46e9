/*
 * Forwards each call unchanged to a free function, so QML gets the very texts that C++ callers of
 * those functions get.
 */
#include "mixes/MixRules.h"

#include "mixes/MixPlayback.h"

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

QString MixRules::cardSpokenName(const Mix *mix, int soundCount) const
{
    return mixCardSpokenName(mix, soundCount);
}
