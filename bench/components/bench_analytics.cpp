/*
 * Measures what an analytics event costs in two places: the call that hands it over on the
 * caller's thread, and the append that stores it in a queue file. Both cases work in a temporary
 * folder and run a fixed number of iterations, which bounds the amount of work that piles up.
 */
#include "components/BackgroundQueue.h"
#include "components/MixpanelManager.h"
#include "platform/hosted/AnalyticsQueue.h"
#include "platform/hosted/ProductAnalytics.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

const QVariantMap properties{{QStringLiteral("Layout"), QStringLiteral("listed")},
                             {QStringLiteral("Duration In Seconds"), 1800.0}};

// What a screen pays for one event: the hand-off to the background queue.
void trackOnTheCallersThread(benchmark::State &state)
{
    QTemporaryDir dir;
    ProductAnalytics::Options options;
    options.projectToken = QStringLiteral("0123456789abcdef");
    options.instanceName = QStringLiteral("bench");
    options.storageDirectory = dir.path();
    ProductAnalytics::initialize(std::move(options));
    for (auto _ : state)
        MixpanelManager::track(QStringLiteral("Played Sound"), properties);
    // The queued work has to end before the main instance is released and the folder removed. The
    // wait stands after the loop, so it does not count in the timing.
    backgroundQueue().waitForDone();
    ProductAnalytics::releaseMainInstance();
}
BENCHMARK(trackOnTheCallersThread)->Iterations(2000);

// What the client's own thread pays to keep one event on disk.
void appendToTheQueueOnDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    AnalyticsQueue queue(dir.filePath(QStringLiteral("queue.sqlite")), QStringLiteral("bench"), 10'000);
    // Built once before the loop: every append carries the same event and id, and making the id is
    // not timed.
    const QueuedAnalyticsEvent event{0, QStringLiteral("Played Sound"), R"({"Layout":"listed"})", 1'700'000'000'000,
                                     QUuid::createUuid().toString(QUuid::Id128)};
    for (auto _ : state)
        queue.append(event);
}
BENCHMARK(appendToTheQueueOnDisk)->Iterations(500);

} // namespace
