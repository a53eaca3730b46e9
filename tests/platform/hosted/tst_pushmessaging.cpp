/*
 * Exercises Messaging against a recording server, above all the registration token and topic set
 * that outlive the object through a state file. Each test gets a fresh temporary directory and
 * server, and the server's configuration is installed in a process-wide setting that cleanup()
 * empties again. A launch of the app is imitated by building a Messaging, letting it go out of
 * scope and building another on the same file. Subscription changes pass through waitFor(), which
 * turns the completion callback into a returned error, so one change has ended before the next
 * begins.
 */
#include "PushRegistrations.h"
#include "RecordingServer.h"
#include "platform/hosted/PushMessaging.h"
#include "platform/hosted/ServicesConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

using PushRegistrations::topicsSent;

// Keeps the tokens in the order they are told, so a test can check the number of calls as well as
// the value.
class TokenRecorder final : public MessagingDelegate
{
public:
    QList<std::optional<QString>> tokens;
    void messagingDidReceiveRegistrationToken(const std::optional<QString> &token) override { tokens.append(token); }
};

// Runs a subscription change and waits for its completion.
std::optional<QString> waitFor(const std::function<void(Messaging::Completion)> &change)
{
    // The callback refers to these locals, so the function must not return before it has run; on a
    // timeout qFatal() ends the process instead.
    bool done = false;
    std::optional<QString> error;
    change([&](const std::optional<QString> &failure) {
        done = true;
        error = failure;
    });
    // Waiting this way keeps the event loop running. A completion called directly inside change()
    // has already set done, which ends the wait at once.
    if (!QTest::qWaitFor([&] { return done; }, 10'000))
        qFatal("A subscription change never completed.");
    return error;
}

} // namespace

class TestPushMessaging : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registrationTokenIsKeptAcrossLaunches();
    void topicsAreKeptAndSentAsAWholeSet();
    void topicsNotSentAreSentAtTheNextStart();
    void badTopicNameIsRefused();

private:
    QString stateFile() const { return m_dir->filePath(QStringLiteral("PushMessaging.json")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RecordingServer> m_server;
};

void TestPushMessaging::init()
{
    // Replacing the previous directory deletes it with its contents, so no state file carries over
    // from one test to the next.
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<RecordingServer>();
    HostedServices::setConfiguration(m_server->configuration());
}

void TestPushMessaging::cleanup()
{
    HostedServices::setConfiguration(std::nullopt);
}

void TestPushMessaging::registrationTokenIsKeptAcrossLaunches()
{
    QString token;
    {
        Messaging first(stateFile());
        token = first.registrationToken();
        TokenRecorder delegate;
        first.setDelegate(&delegate);
        // Polls until the list holds exactly this one token, so the delegate may be told at once
        // or later from the event loop.
        QTRY_COMPARE(delegate.tokens, QList<std::optional<QString>>{token});
    }
    QCOMPARE(token.size(), 43);
    Messaging second(stateFile());
    QCOMPARE(second.registrationToken(), token);
    // Another state file must give another token; an equal one would mean the token does not
    // depend on the file.
    QVERIFY(Messaging(m_dir->filePath(QStringLiteral("other.json"))).registrationToken() != token);
}

void TestPushMessaging::topicsAreKeptAndSentAsAWholeSet()
{
    QString token;
    {
        Messaging messaging(stateFile());
        token = messaging.registrationToken();
        QCOMPARE(waitFor([&](auto done) { messaging.subscribe(QStringLiteral("MotivationNotifications"), done); }),
                 std::nullopt);
        QCOMPARE(waitFor([&](auto done) { messaging.subscribe(QStringLiteral("DeepDiveNotifications"), done); }),
                 std::nullopt);
        QCOMPARE(waitFor([&](auto done) { messaging.unsubscribe(QStringLiteral("MotivationNotifications"), done); }),
                 std::nullopt);
    }
    const auto requests = m_server->requests();
    // A failed comparison leaves the test here, so the indexing further down cannot run past the
    // end of the list.
    QCOMPARE(requests.size(), 3);
    for (const auto &request : requests) {
        QCOMPARE(request.method, QByteArray("PUT"));
        QCOMPARE(request.path, QStringLiteral("/v1/registrations/") + token);
        QCOMPARE(request.header("X-Api-Key"), QByteArray("test-api-key-42"));
        QCOMPARE(QJsonDocument::fromJson(request.body).object().value(QLatin1String("project")).toString(),
                 QStringLiteral("night-project"));
    }
    // Each body holds the set as it stands after the change, not the change itself: one name, then
    // both, then the one left after the unsubscribe. DeepDiveNotifications comes first in the
    // second list although it was subscribed last.
    QCOMPARE(topicsSent(requests[0]), QStringList{"MotivationNotifications"});
    QCOMPARE(topicsSent(requests[1]), (QStringList{"DeepDiveNotifications", "MotivationNotifications"}));
    QCOMPARE(topicsSent(requests[2]), QStringList{"DeepDiveNotifications"});

    // The next launch has the topics and, as they reached the service, sends nothing.
    Messaging nextLaunch(stateFile());
    QCOMPARE(nextLaunch.topics(), QSet<QString>{"DeepDiveNotifications"});
    // Gives an unwanted request time to arrive; counting at once could miss one that is still on
    // its way.
    QTest::qWait(100);
    QCOMPARE(m_server->requests().size(), 3);
}

void TestPushMessaging::topicsNotSentAreSentAtTheNextStart()
{
    m_server->setAnswer([](const RecordingServer::Request &) { return RecordingServer::Answer{503, {}}; });
    {
        Messaging offline(stateFile());
        // An error is required here, yet the topic must stay in the kept set, as the last check of
        // this test shows.
        QVERIFY(waitFor([&](auto done) { offline.subscribe(QStringLiteral("MindfulnessNotifications"), done); }));
        // The second way of not reaching the service: with no configuration the change fails with
        // its own error and is still kept.
        HostedServices::setConfiguration(std::nullopt);
        QCOMPARE(waitFor([&](auto done) { offline.subscribe(QStringLiteral("DeepDiveNotifications"), done); }),
                 HostedServices::notConfiguredError());
    }
    m_server->setAnswer([](const RecordingServer::Request &) { return RecordingServer::Answer{204, {}}; });
    // Drops what the refused attempt left on the server, so the count of 1 below belongs to the
    // next launch alone.
    m_server->clearRequests();
    HostedServices::setConfiguration(m_server->configuration());

    Messaging nextLaunch(stateFile());
    QTRY_COMPARE(m_server->requests().size(), 1);
    // Both topics travel in a single request, although they failed separately and for different
    // reasons.
    QCOMPARE(topicsSent(m_server->requests()[0]), (QStringList{"DeepDiveNotifications", "MindfulnessNotifications"}));
}

void TestPushMessaging::badTopicNameIsRefused()
{
    Messaging messaging(stateFile());
    QVERIFY(waitFor([&](auto done) { messaging.subscribe(QStringLiteral("../registrations"), done); }));
    QVERIFY(waitFor([&](auto done) { messaging.subscribe(QString(), done); }));
    // Unlike a change that merely could not be sent, a refused name must leave no trace, neither
    // in the kept set nor on the server.
    QVERIFY(messaging.topics().isEmpty());
    QVERIFY(m_server->requests().isEmpty());
}

QTEST_GUILESS_MAIN(TestPushMessaging)
#include "tst_pushmessaging.moc"
