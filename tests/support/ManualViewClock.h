#pragma once

#include "components/ViewClock.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <vector>

// A view clock whose time moves only when the test says so, in whole
// milliseconds so that sums of steps are exact. Work falls due in time order
// (equal times in the order asked); work whose context has gone is dropped, as
// with the wall clock.
class ManualViewClock final : public ViewClock
{
public:
    explicit ManualViewClock(double start = 1'700'000'000.0)
        : m_nowMs(toMs(start))
    {
    }

    double now() const override { return double(m_nowMs) / 1000.0; }

    void callAfter(double seconds, QObject *context, std::function<void()> work) override
    {
        m_pending.push_back({m_nowMs + toMs(std::max(seconds, 0.0)), m_sequence++, context, std::move(work)});
    }

    // Moves time forward, running each piece of work at its due time.
    void advance(double seconds)
    {
        const qint64 end = m_nowMs + toMs(seconds);
        for (;;) {
            auto next = std::min_element(m_pending.begin(), m_pending.end(), [](const Pending &a, const Pending &b) {
                return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
            });
            if (next == m_pending.end() || next->due > end)
                break;
            Pending due = std::move(*next);
            m_pending.erase(next);
            m_nowMs = due.due;
            if (due.context)
                due.work();
        }
        m_nowMs = end;
    }

    size_t pendingCount() const { return m_pending.size(); }

private:
    struct Pending
    {
        qint64 due;
        quint64 sequence;
        QPointer<QObject> context;
        std::function<void()> work;
    };

    static qint64 toMs(double seconds) { return std::llround(seconds * 1000.0); }

    qint64 m_nowMs;
    quint64 m_sequence = 0;
    std::vector<Pending> m_pending;
};
