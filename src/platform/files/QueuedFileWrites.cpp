/*
 * Hands whole-file writes to one background thread through a deque guarded by a mutex. queue adds
 * or replaces an entry and starts the thread at the first write; run takes entries from the front
 * and writes them with the lock released; waitUntilWritten compares two running totals. One
 * condition variable wakes both the thread and the waiters.
 */
#include "platform/files/QueuedFileWrites.h"

#include "platform/files/WholeFileWriter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

class WriterThread
{
public:
    ~WriterThread()
    {
        {
            std::lock_guard lock(m_mutex);
            m_isEnding = true;
        }
        m_changed.notify_all();
        // What was queued still reaches the disk before the process ends.
        if (m_thread.joinable())
            m_thread.join();
    }

    void queue(const QString &path, QByteArray contents, QueuedFileWriteDone done)
    {
        {
            std::lock_guard lock(m_mutex);
            // run takes an entry out before writing it, so a path queued during its own write gets
            // a new entry. A replaced write keeps its place in the order.
            const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
                                              [&path](const Write &write) { return write.path == path; });
            if (waiting != m_waiting.end()) {
                waiting->contents = std::move(contents);
                waiting->done = std::move(done);
            } else {
                m_waiting.push_back({path, std::move(contents), std::move(done)});
                // Counted for new entries only, because run adds one to m_done per entry; counting
                // a replacement would leave m_done short and waits would time out.
                ++m_queued;
            }
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_changed.notify_all();
    }

    bool waitUntilWritten(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        // Fixed at the call, so later writes do not lengthen the wait: with 5 queued and 3 done,
        // it ends when m_done reaches 5.
        const quint64 target = m_queued;
        return m_changed.wait_for(lock, limit, [this, target] { return m_done >= target; });
    }

private:
    struct Write
    {
        QString path;
        QByteArray contents;
        QueuedFileWriteDone done;
    };

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_isEnding || !m_waiting.empty(); });
            // An empty queue here means the end was asked for; while writes remain the loop goes
            // on, and the destructor's join waits for them.
            if (m_waiting.empty())
                return;
            const Write write = std::move(m_waiting.front());
            m_waiting.pop_front();
            // Unlocked, so queue does not wait for the disk and the callback may queue another
            // write. m_done rises only after the callback has returned.
            lock.unlock();
            QString error;
            const bool isWritten = writeWholeFile(write.path, write.contents, &error);
            if (write.done)
                write.done(isWritten ? std::nullopt : std::optional<QString>(error));
            lock.lock();
            ++m_done;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Write> m_waiting;
    // Writes queued and written since the start; a replaced write counts as
    // the one that replaced it.
    quint64 m_queued = 0;
    quint64 m_done = 0;
    bool m_isEnding = false;
    std::thread m_thread;
};

WriterThread &writer()
{
    static WriterThread thread;
    return thread;
}

} // namespace

void queueWholeFileWrite(const QString &path, QByteArray contents, QueuedFileWriteDone done)
{
    writer().queue(path, std::move(contents), std::move(done));
}

bool waitForQueuedFileWrites(std::chrono::milliseconds limit)
{
    return writer().waitUntilWritten(limit);
}
