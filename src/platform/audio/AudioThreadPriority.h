#pragma once

#include <sys/types.h>

namespace AudioThreadPriority {

// Gives the audio thread (by its kernel thread id) the priority the desktop
// grants a sound app: real-time scheduling through RealtimeKit where the
// system bus offers it, else a raised priority (RealtimeKit's, or the
// process's own right to one). Nothing fails when neither is granted: the
// thread renders at the normal priority and a line is logged.
// Returns at once: the bus's answers arrive as events of the calling thread,
// whose event loop carries the request on, so it never waits for the bus.
void raise(pid_t thread);

} // namespace AudioThreadPriority
