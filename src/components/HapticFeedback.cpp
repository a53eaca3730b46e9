#include "components/HapticFeedback.h"

#include "library/UserDefaultsAccessors.h"
#include "platform/device/Haptics.h"

void HapticFeedback::lightImpact() const
{
    if (UserDefaults::isHapticTouchEnabled())
        Haptics::play(Haptics::Feedback::ImpactLight);
}
