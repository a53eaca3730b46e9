/*
 * Reads single settings from the standard store by key, with nothing cached in between.
 */
#include "library/UserDefaultsAccessors.h"

#include "platform/settings/SettingsStore.h"

namespace UserDefaults {

bool isHapticTouchEnabled()
{
    return SettingsStore::standard().flag(QStringLiteral("isHapticTouchEnabled")).value_or(true);
}

// No default is filled in, so the caller can tell "no date" from a date of 0.
std::optional<double> lastSoundsUpdateDate()
{
    return SettingsStore::standard().float64(QStringLiteral("lastSoundsUpdateDate"));
}

// Stays true until a false is stored under the key; reading it stores nothing, so repeated calls
// don't end the first launch.
bool isFirstLaunch()
{
    return SettingsStore::standard().flag(QStringLiteral("isFirstLaunch")).value_or(true);
}

} // namespace UserDefaults

