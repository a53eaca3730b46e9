/*
 * Passes blocks of work between threads and lets one thread wait for another while the main thread
 * stays responsive. post appends to a deque under the queue's mutex; an event on the application's
 * thread empties the main queue's deque, and a loop on its own thread empties a private queue's.
 * runAndWait posts a wrapper that raises a flag after the block. A waiting main thread sleeps on
 * the main queue's mutex and condition variable, so a new main block, a finished block or an ended
 * private thread can wake it.
 */
#include "platform/store/ContextQueue.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Where a waiting thread sleeps: the main queue's own lock and wake-up for the
// main thread (so that new main blocks wake it too), a private one elsewhere.
struct Waiter
{
    std::mutex *mutex;
    std::condition_variable *wake;
};

} // namespace

std::shared_ptr<ContextQueue> ContextQueue::main()
{
    static const std::shared_ptr<ContextQueue> queue(new ContextQueue(true));
    return queue;
}

std::shared_ptr<ContextQueue> ContextQueue::newPrivateQueue()
{
    std::shared_ptr<ContextQueue> queue(new ContextQueue(false));
    // The new thread's loop needs this mutex to take a block, so m_threadID is set before a block
    // can call isCurrent.
    std::unique_lock lock(queue->m_mutex);
    queue->m_thread = std::thread([self = queue] { self->runPrivateLoop(); });
    queue->m_threadID = queue->m_thread.get_id();
    return queue;
}

ContextQueue::ContextQueue(bool isMain)
    : m_isMain(isMain)
{
}

ContextQueue::~ContextQueue()
{
    // The thread's function shares ownership of the queue, so the last reference can go on that
    // very thread, where a join would wait for itself.
    if (m_thread.joinable())
        m_thread.detach();
}

bool ContextQueue::isCurrent() const
{
    if (m_isMain) {
        const QCoreApplication *application = QCoreApplication::instance();
        return application && QThread::currentThread() == application->thread();
    }
    return std::this_thread::get_id() == m_threadID;
}

void ContextQueue::post(std::function<void()> block)
{
    {
        std::lock_guard lock(m_mutex);
        m_blocks.push_back(std::move(block));
    }
    m_wake.notify_all();
    if (m_isMain)
        scheduleMainDrain();
}

void ContextQueue::scheduleMainDrain()
{
    {
        std::lock_guard lock(m_mutex);
        // One event drains the whole deque: three posts before the event loop turns queue a single
        // drainMain.
        if (m_drainScheduled)
            return;
        m_drainScheduled = true;
    }
    QCoreApplication *application = QCoreApplication::instance();
    if (application)
        QMetaObject::invokeMethod(
            application, [self = shared_from_this()] { self->drainMain(); }, Qt::QueuedConnection);
}

void ContextQueue::drainMain()
{
    for (;;) {
        std::function<void()> block;
        {
            std::lock_guard lock(m_mutex);
            if (m_blocks.empty()) {
                // Cleared under the same lock that saw the deque empty, so a block posted
                // afterwards schedules a new event.
                m_drainScheduled = false;
                return;
            }
            block = std::move(m_blocks.front());
            m_blocks.pop_front();
        }
        block();
    }
}

void ContextQueue::runPrivateLoop()
{
    for (;;) {
        std::function<void()> block;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_blocks.empty(); });
            // Waking with no blocks means stop was called; blocks posted earlier have run by now.
            if (m_blocks.empty())
                break;
            block = std::move(m_blocks.front());
            m_blocks.pop_front();
        }
        block();
    }
    const std::shared_ptr<ContextQueue> mainQueue = main();
    {
        // waitOnMain reads m_finished under the main queue's mutex, so it is set under that one,
        // not this queue's.
        std::lock_guard lock(mainQueue->m_mutex);
        m_finished = true;
    }
    mainQueue->m_wake.notify_all();
}

void ContextQueue::runAndWait(const std::function<void()> &block)
{
    if (isCurrent()) {
        block();
        return;
    }
    const std::shared_ptr<ContextQueue> mainQueue = main();
    const bool waitingOnMain = mainQueue->isCurrent();
    auto ownMutex = std::make_shared<std::mutex>();
    auto ownWake = std::make_shared<std::condition_variable>();
    const Waiter waiter
        = waitingOnMain ? Waiter{&mainQueue->m_mutex, &mainQueue->m_wake} : Waiter{ownMutex.get(), ownWake.get()};
    bool done = false;
    // The references stay valid because the caller waits for done. The caller may return before
    // notify_all runs, so the shared pointers keep its mutex and condition variable alive until
    // then.
    post([&block, &done, waiter, ownMutex, ownWake] {
        block();
        {
            std::lock_guard lock(*waiter.mutex);
            done = true;
        }
        waiter.wake->notify_all();
    });
    if (waitingOnMain) {
        mainQueue->waitOnMain(done);
        return;
    }
    std::unique_lock lock(*ownMutex);
    ownWake->wait(lock, [&done] { return done; });
}

void ContextQueue::waitOnMain(const bool &done)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return done || !m_blocks.empty(); });
        // Main blocks still queued here are left to the drain event their post scheduled.
        if (done)
            return;
        std::function<void()> block = std::move(m_blocks.front());
        m_blocks.pop_front();
        // Unlocked while the block runs, so that other threads can post and set done.
        lock.unlock();
        block();
        lock.lock();
    }
}

void ContextQueue::stop()
{
    if (m_isMain)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (isCurrent())
            m_blocks.clear();
    }
    m_wake.notify_all();
    if (isCurrent()) {
        // A thread cannot join itself; the loop ends once the current block returns.
        m_thread.detach();
        return;
    }
    // The thread may be waiting for the main thread: keep serving it.
    const std::shared_ptr<ContextQueue> mainQueue = main();
    if (mainQueue->isCurrent())
        mainQueue->waitOnMain(m_finished);
    if (m_thread.joinable())
        m_thread.join();
}
