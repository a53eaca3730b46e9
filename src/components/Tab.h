#pragma once

#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

// The app's three tabs, in the order of the tab bar. The raw value is the
// label under the tab's icon.
enum class Tab { sounds, mixes, profile };

// Tab in QML, where enumeration keys start with a capital letter: Tab.Sounds,
// Tab.Mixes, Tab.Profile.
namespace TabForQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(Tab)
enum Case { Sounds = int(Tab::sounds), Mixes = int(Tab::mixes), Profile = int(Tab::profile) };
Q_ENUM_NS(Case)
} // namespace TabForQml

constexpr std::array<Tab, 3> allTabs{Tab::sounds, Tab::mixes, Tab::profile};

QString rawValue(Tab tab);

// The tab whose raw value is exactly the text (case-sensitive), or none.
std::optional<Tab> tabWithRawValue(const QString &text);

// The name of the tab item's image.
QString iconName(Tab tab);

// A tab hashes as its raw value, so it serves as a dictionary key.
inline size_t qHash(Tab tab, size_t seed = 0)
{
    return qHash(rawValue(tab), seed);
}
