/*
 * Sends events through the two analytics managers to a local recording server and checks the JSON
 * that arrives. Events pass from a manager through the background queue to the hosted client, so
 * both tests drain the queue, then flush the client, then read the server's requests. The waiting
 * happens on a second thread while the main thread keeps its event loop running for the server.
 */
#include "RecordingServer.h"
#include "app/BackgroundQueue.h"
#include "app/FirebaseAnalyticsManager.h"
#include "app/MixpanelManager.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/AnalyticsLogging.h"
#include "platform/hosted/ProductAnalytics.h"
#include "platform/hosted/ServicesConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <future>
#include <thread>

namespace {

// Joins the batches of all requests into one list, since several events can share a request. A
// body that is not a JSON array adds nothing.
QJsonArray eventsSeen(const RecordingServer &server)
{
    QJsonArray events;
    for (const auto &request : server.requests())
        for (const QJsonValue &event : QJsonDocument::fromJson(request.body).array())
            events.append(event);
    return events;
}

// Waits on another thread, as the test's server answers on this one.
template<class Work>
void runOffTheMainThread(Work work)
{
    // The async policy forces a thread of its own; the default policy could defer the work until
    // someone waits for it.
    auto done = std::async(std::launch::async, work);
    // A wait of 0 seconds just polls the future, and qWaitFor runs the event loop between polls.
    // The 20 seconds leave room for the 10 that the callers allow their flush. On a timeout qFatal
    // ends the process, because leaving the function would block in the future's destructor.
    if (!QTest::qWaitFor([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20'000))
        qFatal("The background work never ended.");
}

} // namespace

class TestAnalyticsManagers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void trackReachesTheMainInstanceFromAnyThread();
    void logEventReplacesBlanks();

private:
    QTemporaryDir m_dataRoot;
    RecordingServer m_server;
};

void TestAnalyticsManagers::initTestCase()
{
    DataLocations::setRoot(m_dataRoot.path());
    m_server.setAnswer([](const RecordingServer::Request &) { return RecordingServer::Answer{200, "1", "text/plain"}; });
}

void TestAnalyticsManagers::trackReachesTheMainInstanceFromAnyThread()
{
    ProductAnalytics::Options options;
    options.projectToken = QStringLiteral("fedcba9876543210");
    options.instanceName = QStringLiteral("main");
    options.serverAddress = [address = m_server.address()] { return address; };
    ProductAnalytics::initialize(std::move(options));

    MixpanelManager::track(QStringLiteral("Tapped Sound"));
    std::thread other([] {
        MixpanelManager::track(QStringLiteral("Selected Timer"),
                               QVariantMap{{QStringLiteral("Duration In Seconds"), 900.0}});
    });
    // Joined before the flush, so that both events have been tracked by then.
    other.join();

    runOffTheMainThread([] {
        // The queue is drained first: a flush started earlier could miss events still waiting in
        // it.
        backgroundQueue().waitForDone();
        ProductAnalytics::mainInstance()->flushAndWait(std::chrono::seconds(10));
    });
    ProductAnalytics::releaseMainInstance();

    const QJsonArray events = eventsSeen(m_server);
    QCOMPARE(events.size(), 2);
    // A set, so the test does not depend on the order in which the events arrive.
    QSet<QString> names;
    for (const QJsonValue &event : events) {
        names.insert(event[QLatin1String("event")].toString());
        const QJsonObject properties = event[QLatin1String("properties")].toObject();
        if (event[QLatin1String("event")] == QLatin1String("Tapped Sound"))
            QCOMPARE(properties.size(), 4); // token, distinct id, time and insert id only
        else
            QCOMPARE(properties[QLatin1String("Duration In Seconds")].toDouble(), 900.0);
    }
    QCOMPARE(names, (QSet<QString>{"Tapped Sound", "Selected Timer"}));
}

void TestAnalyticsManagers::logEventReplacesBlanks()
{
    // The server is shared with the test before, whose requests would otherwise be counted here.
    m_server.clearRequests();
    HostedServices::setConfiguration(m_server.configuration());
    // Blanks are replaced one for one, so two in a row give two underscores; a name without blanks
    // and a tab come through unchanged.
    const QStringList names{QStringLiteral("Changed Sounds Layout"), QStringLiteral("NoBlanks"),
                            QStringLiteral("Two  Blanks"), QStringLiteral("Tab\tStays")};
    for (const QString &name : names)
        FirebaseAnalyticsManager::logEvent(name);

    runOffTheMainThread([] {
        backgroundQueue().waitForDone();
        // The deadline is a point on the steady clock, 10 seconds from this call, not a duration.
        AnalyticsLogging::finish(std::chrono::steady_clock::now() + std::chrono::seconds(10));
    });
    // The configuration belongs to the process, so it is taken back once the events are out.
    HostedServices::setConfiguration(std::nullopt);

    QSet<QString> seen;
    for (const QJsonValue &event : eventsSeen(m_server)) {
        seen.insert(event[QLatin1String("event")].toString());
        // No parameters: only what every event carries.
        QCOMPARE(event[QLatin1String("properties")][QLatin1String("token")].toString(), m_server.configuration().projectId);
        QCOMPARE(event[QLatin1String("properties")].toObject().size(), 4);
    }
    QCOMPARE(seen, (QSet<QString>{"Changed_Sounds_Layout", "NoBlanks", "Two__Blanks", "Tab\tStays"}));
}

QTEST_GUILESS_MAIN(TestAnalyticsManagers)
#include "tst_analyticsmanagers.moc"
