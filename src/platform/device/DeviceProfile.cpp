/*
 * Holds the fixed table of phone screens and answers lookups with copies of its rows.
 */
#include "platform/device/DeviceProfile.h"

#include <array>

namespace {

// Phones with a home button have no bottom inset; the others keep 34 points
// for the home indicator.
const std::array<DeviceProfile, 4> &profiles()
{
    // The order matters: names() lists the rows as they stand and standard() takes the last one,
    // so a row added at the end becomes the default.
    static const std::array<DeviceProfile, 4> all{{
        {QStringLiteral("small"), 375, 667, 0, UserInterfaceIdiom::phone},
        {QStringLiteral("compact"), 375, 812, 34, UserInterfaceIdiom::phone},
        {QStringLiteral("medium"), 393, 852, 34, UserInterfaceIdiom::phone},
        {QStringLiteral("large"), 430, 932, 34, UserInterfaceIdiom::phone},
    }};
    return all;
}

} // namespace

std::optional<DeviceProfile> DeviceProfile::named(const QString &name)
{
    // Names match exactly, case included: "compact" gives 375 by 812 with an inset of 34,
    // "Compact" gives nullopt.
    for (const DeviceProfile &profile : profiles()) {
        if (profile.name == name)
            return profile;
    }
    return std::nullopt;
}

QStringList DeviceProfile::names()
{
    QStringList result;
    for (const DeviceProfile &profile : profiles())
        result.append(profile.name);
    return result;
}

DeviceProfile DeviceProfile::standard()
{
    return profiles().back();
}
