#pragma once

#include <QString>

// The number on the app's icon, shown by docks and launchers that follow the
// launcher-entry signal on the session bus.
namespace Badge {

// The launcher entry the signal names: the app's desktop file.
QString applicationUri();

// Announces the badge number; 0 hides the badge. Without a session bus
// nothing is sent and nothing fails.
void setApplicationIconBadgeNumber(int number);

} // namespace Badge
