#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// Whole-file writes that leave the calling thread, so a change never waits
// for the disk: each is written by WholeFileWriter (a new file, synced, then
// renamed over the target) on the process's one writer thread, in the order
// they were queued. A write of a file that has not begun is replaced by a
// later write of the same file, which holds it whole as well. A failed write
// prints the error line and leaves the file as it was.

// Called on the writer thread once the write is done: the error's description
// when it failed, nothing when the file holds the bytes.
using QueuedFileWriteDone = std::function<void(const std::optional<QString> &error)>;

// Queues the bytes as the whole content of the file. A later write that
// replaces this one before it began replaces `done` as well.
void queueWholeFileWrite(const QString &path, QByteArray contents, QueuedFileWriteDone done = {});

// How long a reader of a file or the app's exit waits for the writes under
// way: a few kilobytes each, synced, even on a slow disk.
inline constexpr std::chrono::milliseconds queuedFileWriteLimit = std::chrono::seconds(5);

// Waits until every write queued before the call is on the disk (or has
// failed), at most `limit`; false when some are still under way. What reads
// a file back waits first, and so does the app's exit.
bool waitForQueuedFileWrites(std::chrono::milliseconds limit);
