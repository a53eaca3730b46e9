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
    return {};
}

template<>
std::optional<Tab> fromRawValue<Tab>(const QString &rawValue)
{
    static const Tab allCases[] = {Tab::sounds, Tab::mixes, Tab::profile};
    return caseWithRawValue(rawValue, allCases);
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
