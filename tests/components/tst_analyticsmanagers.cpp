/*
 * Sends analytics events from C++ and from QML and checks the names and properties that come out
 * at the other end. Most tests run a real ProductAnalytics client against a RecordingServer on the
 * main thread, then read the events back out of the recorded request bodies. Sending therefore has
 * an order: start a client, track, drain the background queue, flush, and only then compare. One
 * test puts an AnalyticsRecorder in place instead and looks at the values as track received them.
 */
#include "QmlWarningFailures.h"
#include "RecordingServer.h"
#include "components/BackgroundQueue.h"
#include "components/FirebaseAnalyticsManager.h"
#include "components/MixpanelManager.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/AnalyticsLogging.h"
#include "platform/hosted/ProductAnalytics.h"
#include "platform/hosted/ServicesConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>

#include <future>
#include <thread>

// Pulls the statically linked QML plugin into this executable; without it the import in runQml
// could not be resolved.
Q_IMPORT_QML_PLUGIN(Lunavendrel_ComponentsPlugin)

namespace {

// The same event as a screen in QML and as C++ send it.
const QString qmlEvent = QStringLiteral(R"(
    MixpanelManager.track("Enabled Bedtime Reminder", {
        "Layout": "listed", "Days": ["Friday", "Monday"], "Count": 2,
        "Duration In Seconds": 1800.5, "Time": new Date(1759000000250)
    }))");
// The same instant as the Date in qmlEvent. The odd 250 ms show what sending does with fractions
// of a second.
const QDateTime moment = QDateTime::fromMSecsSinceEpoch(1'759'000'000'250);
// Must keep the same keys and values as qmlEvent, since two tests compare the two.
const QVariantMap cppProperties{
    {QStringLiteral("Layout"), QStringLiteral("listed")},
    {QStringLiteral("Days"), QStringList{QStringLiteral("Friday"), QStringLiteral("Monday")}},
    {QStringLiteral("Count"), 2},
    {QStringLiteral("Duration In Seconds"), 1800.5},
    {QStringLiteral("Time"), moment},
};

// Runs the script as the body of Component.onCompleted, so it has finished by the time create()
// returns. A script that doesn't compile ends the whole run, as a failed check in this helper
// would only return to the caller.
void runQml(const QString &script)
{
    QQmlEngine engine;
    failTestsOnQmlWarnings(engine);
    engine.addImportPath(QStringLiteral(LUNAVENDREL_QML_DIR));
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQml\nimport Lunavendrel.Components\n"
                                     "QtObject { Component.onCompleted: { %1 } }")
                          .arg(script)
                          .toUtf8(),
                      QUrl());
    // Declared after the engine and the component, so it is destroyed before both.
    const std::unique_ptr<QObject> object(component.create());
    if (!object)
        qFatal("%s", qPrintable(component.errorString()));
}

// An event's own properties, without those the client adds to every event.
QJsonObject ownProperties(const QJsonValue &event)
{
    // A copy, so the event passed in keeps its properties. The insert id and the time may differ
    // between two events that are otherwise equal, which is why they go before a comparison.
    QJsonObject properties = event[QLatin1String("properties")].toObject();
    for (const char *added : {"token", "distinct_id", "time", "$insert_id"})
        properties.remove(QLatin1String(added));
    return properties;
}

// Joins the events of all requests in the order received, so a test doesn't depend on how the
// client splits them into batches. A body that isn't a JSON array adds nothing.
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
    // A plain wait on the future would block the event loop that the server needs, so qWaitFor
    // polls it with a zero timeout and keeps events running for up to 20 seconds.
    auto done = std::async(std::launch::async, work);
    if (!QTest::qWaitFor([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20'000))
        qFatal("The background work never ended.");
}

} // namespace

// Qt Test runs the slots in the order declared, and the server outlives them all, so requests pile
// up across tests. The first test finds it empty; later ones that read it clear it first.
class TestAnalyticsManagers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void trackReachesTheMainInstanceFromAnyThread();
    void logEventReplacesBlanks();
    void qmlHandsTextsListsNumbersAndDatesToTrack();
    void qmlAndCppCallersSendTheSameProperties();

private:
    // The app's main analytics client, sending to the test's server.
    void startMainInstance()
    {
        ProductAnalytics::Options options;
        options.projectToken = QStringLiteral("fedcba9876543210");
        options.instanceName = QStringLiteral("main");
        // The lambda holds its own copy of the address and doesn't reach back into this object.
        options.serverAddress = [address = m_server.address()] { return address; };
        ProductAnalytics::initialize(std::move(options));
    }
    // Every event handed over reaches the server; the client then ends.
    static void sendWhatIsQueued()
    {
        // Drains the queue before the flush, as a flush can only send what the client has already
        // been handed. Both calls block, so neither may run on the main thread.
        runOffTheMainThread([] {
            backgroundQueue().waitForDone();
            ProductAnalytics::mainInstance()->flushAndWait(std::chrono::seconds(10));
        });
        ProductAnalytics::releaseMainInstance();
    }

    QTemporaryDir m_dataRoot;
    RecordingServer m_server;
};

void TestAnalyticsManagers::initTestCase()
{
    // Set before any client starts, so nothing is written below another data root.
    DataLocations::setRoot(m_dataRoot.path());
    m_server.setAnswer([](const RecordingServer::Request &) {
        return RecordingServer::Answer{200, "1", "text/plain"};
    });
}

// One event comes from the main thread and one from another, and both must arrive.
void TestAnalyticsManagers::trackReachesTheMainInstanceFromAnyThread()
{
    startMainInstance();

    MixpanelManager::track(QStringLiteral("Tapped Sound"));
    std::thread other([] {
        MixpanelManager::track(QStringLiteral("Selected Timer"),
                               QVariantMap{{QStringLiteral("Duration In Seconds"), 900.0}});
    });
    // The second track call must have returned before the queue is drained, or its event could be
    // missed.
    other.join();

    sendWhatIsQueued();

    const QJsonArray events = eventsSeen(m_server);
    QCOMPARE(events.size(), 2);
    // Names are compared as a set because the arrival order isn't fixed; the size check above
    // catches an event sent twice.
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

// Each single space becomes one underscore, so two in a row become two, and a tab is left as it
// is.
void TestAnalyticsManagers::logEventReplacesBlanks()
{
    m_server.clearRequests();
    HostedServices::setConfiguration(m_server.configuration());
    const QStringList names{QStringLiteral("Changed Sounds Layout"), QStringLiteral("NoBlanks"),
                            QStringLiteral("Two  Blanks"), QStringLiteral("Tab\tStays")};
    for (const QString &name : names)
        FirebaseAnalyticsManager::logEvent(name);

    backgroundQueue().waitForDone();
    // Comes after the queue is drained, so that every name has been handed over before logging
    // ends.
    AnalyticsLogging::finish();
    // The client keeps what it was handed for the next launch, which sends it.
    ProductAnalytics::Options nextLaunch;
    // Token and instance name identify the stored events, so they have to match those used for
    // logging.
    nextLaunch.projectToken = m_server.configuration().projectId;
    nextLaunch.instanceName = QStringLiteral("logging");
    nextLaunch.serverAddress = [address = m_server.configuration().analyticsAddress] { return address; };
    {
        // The client has to stay alive while QTRY_COMPARE runs the event loop and the server takes
        // the requests, hence the block around both.
        const ProductAnalytics client(std::move(nextLaunch));
        QTRY_COMPARE(eventsSeen(m_server).size(), names.size());
    }
    // Undone here so that the tests after this one don't run with this configuration.
    HostedServices::setConfiguration(std::nullopt);

    QSet<QString> seen;
    for (const QJsonValue &event : eventsSeen(m_server)) {
        seen.insert(event[QLatin1String("event")].toString());
        // No parameters: only what every event carries.
        QCOMPARE(event[QLatin1String("properties")][QLatin1String("token")].toString(),
                 m_server.configuration().projectId);
        QCOMPARE(event[QLatin1String("properties")].toObject().size(), 4);
    }
    QCOMPARE(seen, (QSet<QString>{"Changed_Sounds_Layout", "NoBlanks", "Two__Blanks", "Tab\tStays"}));
}

void TestAnalyticsManagers::qmlHandsTextsListsNumbersAndDatesToTrack()
{
    // Has to exist before the script runs. No main instance is started, so this test needs no
    // server.
    AnalyticsRecorder recorder;
    runQml(QStringLiteral("MixpanelManager.track(\"Tapped Sound\");") + qmlEvent);

    const auto events = recorder.events();
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].name, QStringLiteral("Tapped Sound"));
    // A call without a second argument is recorded as having no properties, which is different
    // from an empty map.
    QVERIFY(!events[0].properties);
    QCOMPARE(events[1].name, QStringLiteral("Enabled Bedtime Reminder"));
    const QVariantMap properties = events[1].properties.value();
    QCOMPARE(properties.keys(), cppProperties.keys());
    QCOMPARE(properties[QStringLiteral("Layout")], cppProperties[QStringLiteral("Layout")]);
    // Converted on both sides, as a JavaScript array need not arrive as a QStringList.
    QCOMPARE(properties[QStringLiteral("Days")].toStringList(), cppProperties[QStringLiteral("Days")].toStringList());
    QCOMPARE(properties[QStringLiteral("Count")].toInt(), 2);
    QCOMPARE(properties[QStringLiteral("Duration In Seconds")].toDouble(), 1800.5);
    // The type is checked first, because toDateTime() would also accept a date written as text.
    QCOMPARE(properties[QStringLiteral("Time")].typeId(), QMetaType::QDateTime);
    QCOMPARE(properties[QStringLiteral("Time")].toDateTime(), moment);
}

void TestAnalyticsManagers::qmlAndCppCallersSendTheSameProperties()
{
    m_server.clearRequests();
    startMainInstance();

    runQml(qmlEvent);
    MixpanelManager::track(QStringLiteral("Enabled Bedtime Reminder"), cppProperties);
    sendWhatIsQueued();

    const QJsonArray events = eventsSeen(m_server);
    QCOMPARE(events.size(), 2);
    // Once both are known to be equal, checking the first against fixed values covers the second
    // too.
    QCOMPARE(ownProperties(events[0]), ownProperties(events[1]));
    // 1759000000250 ms is 19:06:40.250 in UTC; the sent text drops the fraction and names no zone.
    QCOMPARE(ownProperties(events[0])[QLatin1String("Time")].toString(), QStringLiteral("2025-09-27T19:06:40"));
    QCOMPARE(ownProperties(events[0])[QLatin1String("Days")].toArray(), (QJsonArray{"Friday", "Monday"}));
}

QTEST_MAIN(TestAnalyticsManagers)
#include "tst_analyticsmanagers.moc"
