/*
 * Drives an analytics client with a clock moved by hand and a local server that records what it is
 * sent. Tests queue events, advance the clock to a flush, and then wait in real time for the
 * request or for the next due time, because the client works on its own thread. Clients made
 * within one test share a storage folder, which is how a restart is imitated. The program has a
 * second role: started with a certain environment variable, it becomes a run that queues events
 * and kills itself, so that recovery is tested across real processes.
 */
#include "ManualAnalyticsClock.h"
#include "RecordingServer.h"
#include "platform/hosted/ProductAnalytics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <ctime>
#include <future>
#include <unistd.h>

namespace {

// Where the manual clock starts, in milliseconds since 1970. Due times in the tests are written as
// offsets from it.
constexpr qint64 startMs = 1'700'000'000'000;
// The flush interval the tests expect of the client.
constexpr qint64 minute = 60'000;
const QString token = QStringLiteral("0123456789abcdef");

// The address the client reads before each batch; the test moves it.
class ServerAddress
{
public:
    // The test's thread writes the address while the client reads it from another, so both sides
    // take the lock.
    void set(const QUrl &address)
    {
        QMutexLocker locker(&m_mutex);
        m_address = address;
    }
    // The returned function refers to this object, so the object has to outlive the clients that
    // hold the function.
    std::function<QUrl()> reader()
    {
        return [this] {
            QMutexLocker locker(&m_mutex);
            return m_address;
        };
    }

private:
    QMutex m_mutex;
    QUrl m_address;
};

// Port 0 takes no connection: every try is refused at once, and no other
// test's server can ever answer there.
QUrl unreachable()
{
    return QUrl(QStringLiteral("http://127.0.0.1:0"));
}

// A batch is a JSON array with one object for each event. A body that is not such an array gives
// an empty one, which then fails the comparison of sizes or names.
QJsonArray batchOf(const RecordingServer::Request &request)
{
    return QJsonDocument::fromJson(request.body).array();
}

// Event names across all the requests, in the order they were sent.
QStringList eventNames(const QList<RecordingServer::Request> &requests)
{
    QStringList names;
    for (const auto &request : requests)
        for (const QJsonValue &event : batchOf(request))
            names.append(event[QLatin1String("event")].toString());
    return names;
}

} // namespace

class TestProductAnalytics : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void eventsGoOutInBatchesEveryFlushInterval();
    void datesGoOutInUtc();
    void nothingIsLostWhileTheServerIsDown_data();
    void nothingIsLostWhileTheServerIsDown();
    void refusedBatchIsDroppedAndTheQueueGoesOn();
    void eventsQueuedWhenKilledAreSentOnceOnTheNextRun();
    void queueKeepsOnlyTheNewestEventsBeyondItsMaximum();
    void exitFlushSendsAtOnce();

private:
    // Makes a client and returns once its first flush is scheduled. All clients of one test use
    // the same folder, so a later one finds the queue and the identity an earlier one left.
    std::unique_ptr<ProductAnalytics> makeClient(int maximumEvents = 10'000)
    {
        ProductAnalytics::Options options;
        options.projectToken = token;
        // The counter is not reset between tests, so each client made here gets a name of its own.
        options.instanceName = QStringLiteral("test-%1").arg(++m_instances);
        options.serverAddress = m_address.reader();
        options.storageDirectory = m_dir->path();
        options.clock = m_clock;
        options.maximumQueuedEvents = maximumEvents;
        // The first flush is scheduled once the client's thread runs.
        const int before = m_clock->scheduledCount();
        auto client = std::make_unique<ProductAnalytics>(std::move(options));
        // If a test advanced the clock before the client had scheduled anything, the first flush
        // would be due later than startMs plus one minute and the expected times would be off. The
        // count is read before the client exists, so a quick start is not missed.
        if (!QTest::qWaitFor([&] { return m_clock->scheduledCount() > before; }, 5000))
            qFatal("The analytics client never scheduled its first flush.");
        return client;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<ManualAnalyticsClock> m_clock;
    std::unique_ptr<RecordingServer> m_server;
    ServerAddress m_address;
    int m_instances = 0;
};

void TestProductAnalytics::init()
{
    // A new folder for each test, so events left on disk by one cannot show up in the next.
    m_dir = std::make_unique<QTemporaryDir>();
    m_clock = std::make_shared<ManualAnalyticsClock>(startMs);
    m_server = std::make_unique<RecordingServer>();
    // Unless a test says otherwise, batches are accepted with status 200 and the body "1".
    m_server->setAnswer([](const RecordingServer::Request &) {
        return RecordingServer::Answer{200, "1", "text/plain"};
    });
    m_address.set(m_server->address());
}

void TestProductAnalytics::eventsGoOutInBatchesEveryFlushInterval()
{
    auto client = makeClient();
    QCOMPARE(m_clock->latestDue(), startMs + minute);

    client->track(QStringLiteral("Changed Sounds Layout"),
                  QVariantMap{{QStringLiteral("Layout"), QStringLiteral("listed")},
                              {QStringLiteral("Duration In Seconds"), 1800.5},
                              {QStringLiteral("Volume"), 0.25f}});
    client->track(QStringLiteral("Tapped Sound"));
    for (int i = 0; i < 53; ++i)
        client->track(QStringLiteral("Played Sound"), QVariantMap{{QStringLiteral("Index"), i}});

    // One millisecond short of the interval. That nothing is sent cannot be waited for, so a short
    // real pause gives a flush that came too early time to show.
    m_clock->advance(minute - 1);
    QTest::qWait(50);
    QCOMPARE(m_server->requests().size(), 0);

    m_clock->advance(1);
    // Two events and then 53 make 55, which go out as one batch of 50 and one of 5 in the same
    // flush.
    QTRY_COMPARE(m_server->requests().size(), 2);
    const auto requests = m_server->requests();
    QCOMPARE(requests[0].method, QByteArray("POST"));
    QCOMPARE(requests[0].path, QStringLiteral("/track"));
    QCOMPARE(batchOf(requests[0]).size(), 50);
    QCOMPARE(batchOf(requests[1]).size(), 5);

    const QJsonObject first = batchOf(requests[0])[0].toObject();
    QCOMPARE(first[QLatin1String("event")].toString(), QStringLiteral("Changed Sounds Layout"));
    const QJsonObject properties = first[QLatin1String("properties")].toObject();
    QCOMPARE(properties[QLatin1String("Layout")].toString(), QStringLiteral("listed"));
    QCOMPARE(properties[QLatin1String("Duration In Seconds")].toDouble(), 1800.5);
    // 0.25 has an exact form as a float and as a double, so the conversion loses nothing and the
    // values can be compared directly.
    QCOMPARE(properties[QLatin1String("Volume")].toDouble(), 0.25);
    QCOMPARE(properties[QLatin1String("token")].toString(), token);
    // The flush came a minute later, so this has to be the time the event was tracked and not the
    // time it was sent.
    QCOMPARE(properties[QLatin1String("time")].toInteger(), startMs);
    QVERIFY(!properties[QLatin1String("distinct_id")].toString().isEmpty());

    // The second event was tracked without properties, so exactly the four keys the client adds
    // itself must be there.
    const QJsonObject bare = batchOf(requests[0])[1][QLatin1String("properties")].toObject();
    const QStringList bareKeys = bare.keys();
    QCOMPARE(QSet<QString>(bareKeys.cbegin(), bareKeys.cend()),
             (QSet<QString>{"token", "distinct_id", "time", "$insert_id"}));

    // The insert id has to differ for each event, 55 in all, while the distinct id is the same
    // throughout.
    QSet<QString> insertIds;
    for (const auto &request : requests)
        for (const QJsonValue &event : batchOf(request)) {
            insertIds.insert(event[QLatin1String("properties")][QLatin1String("$insert_id")].toString());
            QCOMPARE(event[QLatin1String("properties")][QLatin1String("distinct_id")],
                     properties[QLatin1String("distinct_id")]);
        }
    QCOMPARE(insertIds.size(), 55);

    // The queue is empty: the next interval sends nothing.
    QTRY_COMPARE(m_clock->latestDue(), startMs + 2 * minute);
    client->track(QStringLiteral("Selected Timer"));
    m_clock->advance(minute);
    QTRY_COMPARE(m_server->requests().size(), 3);
    QCOMPARE(eventNames({m_server->requests().last()}), QStringList{QStringLiteral("Selected Timer")});
}

void TestProductAnalytics::datesGoOutInUtc()
{
    // A zone far from UTC, so that a local time without its offset shows.
    const QByteArray zone = qgetenv("TZ");
    // Kolkata is five and a half hours ahead of UTC. The moment used here is 19:06:40 on 27
    // September in UTC but 00:36:40 on the 28th there, so a local time would be wrong in hour and
    // date.
    qputenv("TZ", "Asia/Kolkata");
    // Makes the C library read the changed variable.
    tzset();
    auto client = makeClient();
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(1'759'000'000'250);
    // The date is passed directly and inside a list, since nested values need the same conversion.
    // Its 250 milliseconds are dropped from the text.
    client->track(QStringLiteral("Enabled Bedtime Reminder"),
                  QVariantMap{{QStringLiteral("Time"), moment}, {QStringLiteral("Times"), QVariantList{moment}}});
    m_clock->advance(minute);
    QTRY_COMPARE(m_server->requests().size(), 1);
    // The zone is put back only after the request has arrived, so the conversion has surely
    // happened under the foreign one.
    qputenv("TZ", zone);
    tzset();

    const QJsonObject properties = batchOf(m_server->requests()[0])[0][QLatin1String("properties")].toObject();
    QCOMPARE(properties[QLatin1String("Time")].toString(), QStringLiteral("2025-09-27T19:06:40"));
    QCOMPARE(properties[QLatin1String("Times")].toArray(), QJsonArray{QStringLiteral("2025-09-27T19:06:40")});
}

void TestProductAnalytics::nothingIsLostWhileTheServerIsDown_data()
{
    // The status column matters only when the connection is not refused; the first row's 0 is a
    // filler.
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("status");
    QTest::newRow("connection refused") << true << 0;
    QTest::newRow("server error") << false << 503;
    QTest::newRow("throttled") << false << 429;
    QTest::newRow("timed out at the server") << false << 408;
}

// Lets two tries fail, brings the server back, and expects both events to arrive once, in order.
// These failures count as passing ones, unlike the 400 of the next test.
void TestProductAnalytics::nothingIsLostWhileTheServerIsDown()
{
    QFETCH(bool, refused);
    QFETCH(int, status);
    if (refused)
        m_address.set(unreachable());
    else
        m_server->setAnswer([status](const RecordingServer::Request &) { return RecordingServer::Answer{status, {}}; });

    auto client = makeClient();
    client->track(QStringLiteral("A"));
    client->track(QStringLiteral("B"));

    // Each failure waits longer before the next try: 10 s, then 20 s.
    m_clock->advance(minute);
    // The new due time appears only after the failure has been handled, so waiting for it also
    // makes sure the client is ready for the next step of the clock.
    QTRY_COMPARE(m_clock->latestDue(), startMs + minute + 10'000);
    m_clock->advance(10'000);
    // 10 s have passed and the next wait is 20 s, so the due time is 30 s after the first flush.
    QTRY_COMPARE(m_clock->latestDue(), startMs + minute + 30'000);
    // Refused connections never reach the server, so only the other rows can count the two tries.
    if (!refused)
        QCOMPARE(m_server->requests().size(), 2);

    // Both the address and the answer are restored, whichever of them the row had broken.
    m_address.set(m_server->address());
    m_server->setAnswer([](const RecordingServer::Request &) {
        return RecordingServer::Answer{200, "1", "text/plain"};
    });
    // Forgets the failed tries, so that the counts below cover only deliveries to the recovered
    // server.
    m_server->clearRequests();
    m_clock->advance(20'000);
    QTRY_COMPARE(m_server->requests().size(), 1);
    QCOMPARE(eventNames(m_server->requests()), (QStringList{"A", "B"}));

    // Back to the normal interval, and nothing is sent twice.
    QTRY_COMPARE(m_clock->latestDue(), startMs + minute + 30'000 + minute);
    // A full interval with an empty queue; a batch kept by mistake would go out again now.
    m_clock->advance(minute);
    QTest::qWait(50);
    QCOMPARE(m_server->requests().size(), 1);
}

void TestProductAnalytics::refusedBatchIsDroppedAndTheQueueGoesOn()
{
    // Answers by content: a batch that contains "Bad" gets 400, others are accepted.
    m_server->setAnswer([](const RecordingServer::Request &request) {
        const bool bad = eventNames({request}).contains(QStringLiteral("Bad"));
        return bad ? RecordingServer::Answer{400, R"({"error":"invalid"})"}
                   : RecordingServer::Answer{200, "1", "text/plain"};
    });
    auto client = makeClient();
    client->track(QStringLiteral("Bad"));
    m_clock->advance(minute);
    QTRY_COMPARE(m_server->requests().size(), 1);
    // The next flush is due after the normal minute and not after 10 s, so the refusal did not
    // start the retry delays.
    QTRY_COMPARE(m_clock->latestDue(), startMs + 2 * minute);

    client->track(QStringLiteral("Good"));
    m_clock->advance(minute);
    QTRY_COMPARE(m_server->requests().size(), 2);
    // "Good" arrives alone, which shows that the refused event has left the queue.
    QCOMPARE(eventNames({m_server->requests().last()}), QStringList{QStringLiteral("Good")});
}

void TestProductAnalytics::eventsQueuedWhenKilledAreSentOnceOnTheNextRun()
{
    // A first run queues three events and is killed before it could send them.
    QProcess firstRun;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable tells the child process which role to play and passes it the folder that the
    // later clients here will read.
    environment.insert(QStringLiteral("LV_ANALYTICS_KILLED_RUN"), m_dir->path());
    firstRun.setProcessEnvironment(environment);
    // Starts this same test program again.
    firstRun.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(firstRun.waitForFinished(20'000));
    // A process ended by a signal counts as crashed, so a child that returned normally fails here.
    QCOMPARE(firstRun.exitStatus(), QProcess::CrashExit);

    QString distinctId;
    {
        // The block destroys this client before the next one opens the same folder.
        auto secondRun = makeClient();
        m_clock->advance(minute);
        QTRY_COMPARE(m_server->requests().size(), 1);
        QCOMPARE(eventNames(m_server->requests()), (QStringList{"One", "Two", "Three"}));
        distinctId
            = batchOf(m_server->requests()[0])[0][QLatin1String("properties")][QLatin1String("distinct_id")].toString();
        // The next due time shows that the answer has been handled. Without this wait the client
        // could be destroyed with the batch still queued, and the third run would send it again.
        QTRY_COMPARE(m_clock->latestDue(), startMs + 2 * minute);
    }
    {
        auto thirdRun = makeClient();
        thirdRun->track(QStringLiteral("Four"));
        m_clock->advance(minute);
        QTRY_COMPARE(m_server->requests().size(), 2);
        // "Four" alone means that the three recovered events were not sent a second time.
        QCOMPARE(eventNames({m_server->requests()[1]}), QStringList{QStringLiteral("Four")});
        // The distinct id stays the same from launch to launch.
        QCOMPARE(
            batchOf(m_server->requests()[1])[0][QLatin1String("properties")][QLatin1String("distinct_id")].toString(),
            distinctId);
    }
}

void TestProductAnalytics::queueKeepsOnlyTheNewestEventsBeyondItsMaximum()
{
    // Eight events for five places: E1 to E3 are dropped, and the rest keep their order.
    auto client = makeClient(5);
    for (int i = 1; i <= 8; ++i)
        client->track(QStringLiteral("E%1").arg(i));
    m_clock->advance(minute);
    QTRY_COMPARE(m_server->requests().size(), 1);
    QCOMPARE(eventNames(m_server->requests()), (QStringList{"E4", "E5", "E6", "E7", "E8"}));
}

void TestProductAnalytics::exitFlushSendsAtOnce()
{
    // The exit waits on its own thread here, as the test's server answers on this one.
    auto flushFromAnotherThread = [](ProductAnalytics &client) {
        // The async policy guarantees a separate thread, where the flush may block while this one
        // keeps running the events the server needs.
        auto sent = std::async(std::launch::async, [&client] { return client.flushAndWait(std::chrono::seconds(10)); });
        // Twice the flush's own limit of 10 s, so a flush that gives up in time returns false
        // instead of ending the program.
        if (!QTest::qWaitFor([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                             20'000))
            qFatal("The exit flush never ended.");
        return sent.get();
    };
    auto client = makeClient();
    client->track(QStringLiteral("Last"));
    // The clock is not advanced in this test, so the event goes out without waiting for the
    // interval.
    QVERIFY(flushFromAnotherThread(*client));
    QCOMPARE(eventNames(m_server->requests()), QStringList{QStringLiteral("Last")});

    // The same client is sent to an address that refuses it, and the flush has to report that the
    // event was not delivered.
    m_address.set(unreachable());
    client->track(QStringLiteral("Offline"));
    QVERIFY(!flushFromAnotherThread(*client));
}

// The killed first run: queues three events with no server to take them,
// waits until a flush has failed (so the queue holds them) and dies.
static int runKilledRun(const QString &directory)
{
    ProductAnalytics::Options options;
    options.projectToken = token;
    options.instanceName = QStringLiteral("killed");
    // The address never changes in this run, so the function simply carries its own copy.
    options.serverAddress = [address = unreachable()] { return address; };
    options.storageDirectory = directory;
    auto client = std::make_unique<ProductAnalytics>(std::move(options));
    for (const char *name : {"One", "Two", "Three"})
        client->track(QString::fromLatin1(name));
    // The result is ignored, since the flush cannot succeed here. The call matters because it
    // returns only after the client has dealt with the queued events. SIGKILL cannot be caught, so
    // no destructor gets to save anything afterwards.
    client->flushAndWait(std::chrono::seconds(10));
    ::kill(::getpid(), SIGKILL);
    // A normal return would tell the parent test that the kill did not work.
    return 1;
}

// Written by hand instead of with a QTest macro, because the role has to be chosen before any test
// runs.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("LV_ANALYTICS_KILLED_RUN"))
        return runKilledRun(qEnvironmentVariable("LV_ANALYTICS_KILLED_RUN"));
    TestProductAnalytics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_productanalytics.moc"
