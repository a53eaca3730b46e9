/*
 * Picks icons, a caption and colours from flags that the caller passes in. Nothing is stored here,
 * so a binding has to pass the current values to follow a change.
 */
#include "mixes/MixerActionItemViewLooks.h"

#include "components/NamedColor.h"
#include "engine/MixerEngine.h"

QString MixerActionItemViewLooks::saveMixIcon(bool hasSelectedMix) const
{
    return hasSelectedMix ? QStringLiteral("heart.fill") : QStringLiteral("heart");
}

QColor MixerActionItemViewLooks::saveMixColor(bool hasSelectedMix) const
{
    return namedColor(hasSelectedMix ? NamedColor::Gem : NamedColor::Snow);
}

QString MixerActionItemViewLooks::timerIcon(bool hasSelectedTimer) const
{
    return hasSelectedTimer ? QStringLiteral("timer.check") : QStringLiteral("timer.add.new");
}

QString MixerActionItemViewLooks::timerCaption(bool hasSelectedTimer, double timeLeftInSeconds) const
{
    // The time counts only while a timer is selected; without one its value is ignored.
    return hasSelectedTimer ? MixerEngine::formattedTime(timeLeftInSeconds) : QStringLiteral("Set Time");
}

QColor MixerActionItemViewLooks::timerColor(bool hasSelectedTimer) const
{
    return namedColor(hasSelectedTimer ? NamedColor::PotionDenotive : NamedColor::Snow);
}
