#pragma once

#include <QString>

#include <functional>

class FileDownloadTask;

// Hosted file storage: objects named by a relative path from the storage
// root, written to local files.
class FileStorage
{
public:
    virtual ~FileStorage() = default;

    // Called once, on the main thread, when the write has ended: an empty
    // error for success.
    using Completion = std::function<void(const QString &error)>;

    // Starts writing the object at relativePath to localFile: the missing
    // folders on the way are created, and a file already at localFile is
    // replaced only once the whole object has arrived. Callable from any
    // thread; the ending is never reported before this returns. The task
    // (on the main thread) reports progress until it ends. The client owns
    // it: a client that goes away first takes it along, and its write then
    // ends without a report.
    virtual FileDownloadTask *write(const QString &relativePath, const QString &localFile, Completion completion) = 0;
};
