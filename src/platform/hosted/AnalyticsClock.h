#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;

// The time source of the analytics client: event times, the flush interval and
// the retry delays all come from it, so tests can move time by hand.
class AnalyticsClock
{
public:
    virtual ~AnalyticsClock() = default;

    // Milliseconds since 1970.
    virtual qint64 nowMs() const = 0;

    // Runs work on the context's thread once delayMs have passed on this clock.
    // Must be called from the context's thread; nothing runs once the context
    // is gone.
    virtual void callAfter(qint64 delayMs, QObject *context, std::function<void()> work) = 0;

    // The wall clock with Qt timers.
    static std::shared_ptr<AnalyticsClock> system();
};
