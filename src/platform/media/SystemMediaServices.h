#pragma once

class QObject;

// Connects the app to the desktop's media services for the whole run: the
// MPRIS player on the session bus, fed by the default now-playing and command
// centres, and the interruption sources (sleep, lost audio output) posting to
// the default interruption centre. Without a session or system bus the app
// runs on without that part.
void startSystemMediaServices(QObject *owner);
