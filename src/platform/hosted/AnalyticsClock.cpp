/*
 * Provides the real clock from the system time and Qt's single-shot timers, as one shared
 * instance.
 */
#include "platform/hosted/AnalyticsClock.h"

#include <QDateTime>
#include <QTimer>

namespace {

class SystemClock final : public AnalyticsClock
{
public:
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }

    void callAfter(qint64 delayMs, QObject *context, std::function<void()> work) override
    {
        // With the context as receiver, Qt drops the timer when that object is destroyed.
        QTimer::singleShot(std::chrono::milliseconds(delayMs), context, std::move(work));
    }
};

} // namespace

std::shared_ptr<AnalyticsClock> AnalyticsClock::system()
{
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}
