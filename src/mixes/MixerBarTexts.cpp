/*
 * Gives the second line its text and colour; without a timer the summary passes through unchanged
 * and the time is ignored.
 */
#include "mixes/MixerBarTexts.h"

#include "components/NamedColor.h"
#include "engine/MixerEngine.h"

QString MixerBarTexts::secondLine(bool hasSelectedTimer, double timeLeftInSeconds, const QString &summary) const
{
    return hasSelectedTimer ? MixerEngine::formattedTime(timeLeftInSeconds) : summary;
}

QColor MixerBarTexts::secondLineColor(bool hasSelectedTimer) const
{
    return hasSelectedTimer ? namedColor(NamedColor::PotionDenotive) : QColor(Qt::white);
}
