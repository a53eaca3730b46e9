/*
 * Implements the clock with the system time and Qt's one-shot timers, as a single shared instance.
 */
#include "components/ViewClock.h"

#include <QDateTime>
#include <QTimer>

#include <cmath>

namespace {

class SystemViewClock final : public ViewClock
{
public:
    double now() const override { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

    void callAfter(double seconds, QObject *context, std::function<void()> work) override
    {
        // A negative delay becomes 0, and the rest rounds to whole milliseconds: 0.0126 seconds
        // gives 13.
        const auto delay = std::chrono::milliseconds(std::llround(std::max(seconds, 0.0) * 1000.0));
        QTimer::singleShot(delay, context, std::move(work));
    }
};

} // namespace

ViewClock &ViewClock::system()
{
    static SystemViewClock clock;
    return clock;
}
