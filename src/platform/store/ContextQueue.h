#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The serial queue of one context: blocks run one at a time, in the order they
// were posted, on the queue's thread.
//
// The main queue runs its blocks on the application's thread from the event
// loop. A private queue has a thread of its own. A thread that waits for a
// block never stalls the main queue: when the main thread waits for a private
// queue, it keeps running the main queue's blocks meanwhile, so a private
// queue may in turn wait for the main queue without a deadlock.
class ContextQueue : public std::enable_shared_from_this<ContextQueue>
{
public:
    // The main thread's queue (the thread of the QCoreApplication).
    static std::shared_ptr<ContextQueue> main();
    // A new queue with its own thread.
    static std::shared_ptr<ContextQueue> newPrivateQueue();

    ~ContextQueue();
    ContextQueue(const ContextQueue &) = delete;
    ContextQueue &operator=(const ContextQueue &) = delete;

    // True on the queue's own thread.
    bool isCurrent() const;

    // Runs the block on the queue after the blocks already posted.
    void post(std::function<void()> block);

    // Runs the block on the queue and returns when it is done; on the queue's
    // own thread it runs at once.
    void runAndWait(const std::function<void()> &block);

    // Private queues only: runs the blocks already posted, then ends the
    // thread. Called on the queue's own thread, it drops the remaining blocks
    // and lets the thread end after the current block.
    void stop();

private:
    explicit ContextQueue(bool isMain);
    void runPrivateLoop();
    void drainMain();
    void scheduleMainDrain();
    // Waits on the main thread until done (guarded by this, the main queue's,
    // mutex) is true, running main blocks meanwhile.
    void waitOnMain(const bool &done);

    const bool m_isMain;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_blocks;
    bool m_stopping = false;
    bool m_drainScheduled = false;
    bool m_finished = false; // the private thread has ended; guarded by the main queue's mutex
    std::thread m_thread;
    std::thread::id m_threadID;
};
