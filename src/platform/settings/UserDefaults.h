#pragma once

#include "platform/settings/Setting.h"
#include "platform/settings/UserDefaultsKeys.h"

// The accessors of the user-defaults keys: UserDefaults::isFirstLaunch() reads
// the key, UserDefaults::isFirstLaunch.set(false) writes it. Safe on any thread.
namespace UserDefaults {

using FlagKey = Setting<bool>;
using IntegerKey = Setting<qint64>;
using TextKey = Setting<QString>;
using OptionalFloatKey = OptionalSetting<double>;
using OptionalTextListKey = OptionalSetting<QStringList>;

#define LUNAVENDREL_DECLARE_KEY(kind, name, ...) inline constexpr kind##Key name{u"" #name, __VA_ARGS__};
LUNAVENDREL_USER_DEFAULTS(LUNAVENDREL_DECLARE_KEY)
#undef LUNAVENDREL_DECLARE_KEY

} // namespace UserDefaults
