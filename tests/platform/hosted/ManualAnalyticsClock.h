/*
 * Keeps a time and a list of waiting work for tests: callAfter adds work with its due time, and
 * advance moves the time and hands over what has come due. One mutex guards the time, the list and
 * the counter, so they can be used from several threads.
 */
#pragma once

#include "platform/hosted/AnalyticsClock.h"

#include <QMutex>
#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

// A clock that moves only when the test says so. Due work is posted to its
// context's thread.
class ManualAnalyticsClock final : public AnalyticsClock
{
public:
    explicit ManualAnalyticsClock(qint64 startMs)
        : m_now(startMs)
    {
    }

    qint64 nowMs() const override
    {
        QMutexLocker locker(&m_mutex);
        return m_now;
    }

    // Even a delay of 0 only queues the work; it waits for the next advance, for which advance(0)
    // is enough.
    void callAfter(qint64 delayMs, QObject *context, std::function<void()> work) override
    {
        QMutexLocker locker(&m_mutex);
        m_pending.push_back({m_now + delayMs, context, std::move(work)});
        ++m_scheduled;
    }

    // How many times work was scheduled.
    int scheduledCount() const
    {
        QMutexLocker locker(&m_mutex);
        return m_scheduled;
    }

    // When the latest scheduled work is due, if any is waiting.
    std::optional<qint64> latestDue() const
    {
        QMutexLocker locker(&m_mutex);
        if (m_pending.empty())
            return std::nullopt;
        // This is the entry added last, not the one due last: after delays of 100 and 10 it gives
        // the time of the second.
        return m_pending.back().dueMs;
    }

    void advance(qint64 ms)
    {
        std::vector<Pending> due;
        {
            QMutexLocker locker(&m_mutex);
            m_now += ms;
            for (auto it = m_pending.begin(); it != m_pending.end();) {
                if (it->dueMs <= m_now) {
                    due.push_back(std::move(*it));
                    it = m_pending.erase(it);
                } else {
                    ++it;
                }
            }
        }
        // Posts in the order of scheduling, with the lock released. The work runs when the
        // context's thread handles events, and is dropped if the context is gone.
        for (Pending &pending : due)
            if (pending.context)
                QMetaObject::invokeMethod(pending.context, std::move(pending.work), Qt::QueuedConnection);
    }

private:
    struct Pending
    {
        qint64 dueMs;
        QPointer<QObject> context;
        std::function<void()> work;
    };

    mutable QMutex m_mutex;
    qint64 m_now;
    int m_scheduled = 0;
    std::vector<Pending> m_pending;
};
