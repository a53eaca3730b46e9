/*
 * Maps tabs to their labels and image names, and labels back to tabs.
 */
#include "components/Tab.h"

QString rawValue(Tab tab)
{
    switch (tab) {
    case Tab::sounds:
        return QStringLiteral("Sounds");
    case Tab::mixes:
        return QStringLiteral("Mixes");
    case Tab::profile:
        return QStringLiteral("Profile");
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return {};
}

std::optional<Tab> tabWithRawValue(const QString &text)
{
    for (Tab tab : allTabs) {
        // Searching through rawValue() keeps both directions in step when a label changes.
        if (rawValue(tab) == text)
            return tab;
    }
    return std::nullopt;
}

QString iconName(Tab tab)
{
    switch (tab) {
    case Tab::sounds:
        return QStringLiteral("music.note");
    case Tab::mixes:
        return QStringLiteral("record.vinyl");
    case Tab::profile:
        return QStringLiteral("profile");
    }
    return {};
}
