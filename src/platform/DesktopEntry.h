#pragma once

#include <QString>

// The app's desktop entry, installed as share/applications/lunavendrel.desktop.
// The desktop finds the app's name and icon through it: from the window's app
// id, the media player's DesktopEntry, the launcher badge and the settings page.
namespace DesktopEntry {

inline const QString name = QStringLiteral("lunavendrel");

inline QString fileName()
{
    return name + QStringLiteral(".desktop");
}

} // namespace DesktopEntry
