/*
 * Maps each kind of touch feedback to one call of the device layer.
 */
#include "components/HapticFeedback.h"

#include "platform/device/Haptics.h"

void HapticFeedback::lightImpact() const
{
    Haptics::play(Haptics::Feedback::ImpactLight);
}

void HapticFeedback::heavyImpact() const
{
    Haptics::play(Haptics::Feedback::ImpactHeavy);
}
