#pragma once

#include <functional>

class QObject;

// Connects the app to the desktop's media services for the whole run: the
// MPRIS player on the session bus, fed by the default now-playing and command
// centres, there and pausing the other players as the shared audio session's
// category says, and the interruption sources (sleep, lost audio output)
// posting to the default interruption centre. Without a session or system
// bus the app runs on without that part. Call it after the session's
// category is set, so the player does not come and go at once. The desktop's
// Raise of the player calls raiseWindow.
void startSystemMediaServices(QObject *owner, std::function<void()> raiseWindow);
