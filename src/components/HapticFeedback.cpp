#include "components/HapticFeedback.h"

#include "platform/device/Haptics.h"

void HapticFeedback::lightImpact() const
{
    Haptics::play(Haptics::Feedback::ImpactLight);
}

void HapticFeedback::mediumImpact() const
{
    Haptics::play(Haptics::Feedback::ImpactMedium);
}

void HapticFeedback::heavyImpact() const
{
    Haptics::play(Haptics::Feedback::ImpactHeavy);
}

void HapticFeedback::errorNotification() const
{
    Haptics::play(Haptics::Feedback::NotificationError);
}
