#pragma once

#include <functional>

class QObject;

// The clock of the interface's timed steps (the splash's seconds, the prompt
// decision, the tab reset): the current time and one-shot work on the main
// queue. Tests put a clock of their own in its place and move time by hand.
class ViewClock
{
public:
    virtual ~ViewClock() = default;

    // Seconds since 1970, with fraction.
    virtual double now() const = 0;

    // Runs work on the main thread once `seconds` have passed. The work is
    // never cancelled, but it is dropped when the context object is destroyed
    // before it is due, so it never touches an object that has gone.
    virtual void callAfter(double seconds, QObject *context, std::function<void()> work) = 0;

    // The wall clock with Qt timers.
    static ViewClock &system();
};
