/*
 * Chooses the text and its colour by the same flag, so pass both methods one value or they will
 * not match.
 */
#include "mixes/MixerBarRules.h"

#include "components/NamedColor.h"
#include "engine/MixerEngine.h"

QString MixerBarRules::secondLine(bool hasSelectedTimer, double timeLeftInSeconds, const QString &summary) const
{
    return hasSelectedTimer ? MixerEngine::formattedTime(timeLeftInSeconds) : summary;
}

QColor MixerBarRules::secondLineColor(bool hasSelectedTimer) const
{
    return hasSelectedTimer ? namedColor(NamedColor::PotionDenotive) : QColor(Qt::white);
}
