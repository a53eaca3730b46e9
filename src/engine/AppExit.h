#pragma once

#include <functional>

// Ending the app from inside, as a "Close App" sleep timer does: what must
// reach the disk is written out first, then the process ends with status 0
// without tearing anything down (no destructor runs, so none can crash).
namespace AppExit {

// Adds work that runs just before the process ends, in the order added: the
// app registers the store's save here, and a last try of settings writes
// that failed. The exit then waits for every queued file write, those of the
// write-outs too (queueWholeFileWrite).
void addWriteOut(std::function<void()> writeOut);

[[noreturn]] void closeApp();

} // namespace AppExit
