#pragma once

#include <QString>

// The app's id, the reverse-DNS name of its desktop entry (installed as
// share/applications/org.lunavendrel.Lunavendrel.desktop) and of its AppStream
// component. The desktop finds the app's name and icon through it: from the
// window's app id and class, the media player's DesktopEntry, the
// notifications' desktop-entry hint, the launcher badge and the settings page.
namespace DesktopEntry {

inline const QString name = QStringLiteral("org.lunavendrel.Lunavendrel");

inline QString fileName()
{
    return name + QStringLiteral(".desktop");
}

} // namespace DesktopEntry
