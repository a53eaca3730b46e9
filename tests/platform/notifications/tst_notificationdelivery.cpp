/*
 * Runs NotificationCenter end to end against a notification server on a private D-Bus and checks
 * what the server was sent, what the app played itself and what the delegate heard. Time is
 * injected: a test moves the clock with setClock, then has the centre look at it again through
 * reschedule or a wake-up signal. Every test starts with a fresh server and delegate from init;
 * server capabilities and delegate options are set before startCenter. Results arrive through the
 * event loop, so most checks poll with the QTRY macros.
 */
#include "NotificationServer.h"

#include "platform/bundle/Bundle.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/notifications/NotificationSoundPlayer.h"

#include <QDBusMessage>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString title = u"Bedtime Reminder 💤"_s;
const QString body = u"It's time to go to bed. Play your favourite sounds and get some well-deserved sleep."_s;
const QString soundName = u"Time for Bed.mp3"_s;

// Wednesday 2024-06-05 in Berlin (UTC+2).
const QDateTime wednesdayEvening = QDateTime::fromString(u"2024-06-05T21:59:59+02:00"_s, Qt::ISODate);

// Weekday 4 is Wednesday, counted from Sunday as 1, so the default request is due one second after
// wednesdayEvening. Without a weekday it is due at 22:00 on every day.
NotificationRequest reminder(const QString &text = body, std::optional<int> weekday = 4, bool repeats = true)
{
    return {u"Wednesday"_s, {title, text, soundName}, {weekday, 22, 0, 0, repeats}};
}

class RecordingDelegate : public NotificationCenterDelegate
{
public:
    NotificationPresentationOptions options = NotificationPresentationOption::Banner
        | NotificationPresentationOption::Sound | NotificationPresentationOption::Badge;
    QStringList presented;
    QStringList responses;

    void willPresentNotification(const Notification &notification,
                                 std::function<void(NotificationPresentationOptions)> completion) override
    {
        presented.append(notification.identifier);
        completion(options);
    }

    void didReceiveNotificationResponse(const NotificationResponse &response, std::function<void()> completion) override
    {
        responses.append(response.notification.identifier);
        completion();
    }
};

class RecordingSoundPlayer : public NotificationSoundPlayer
{
public:
    explicit RecordingSoundPlayer(QStringList &played)
        : m_played(played)
    {
    }

    void play(const QString &filePath) override { m_played.append(filePath); }

private:
    QStringList &m_played;
};

} // namespace

class NotificationDeliveryTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrivateBus> m_bus;
    QTemporaryDir m_root;
    // Names a new directory for every centre, 1, 2, 3 and so on, so that anything stored there by
    // one test or data row is not found by the next.
    int m_run = 0;
    // The injected clock runs in real time from a moment the test sets.
    QDateTime m_base;
    QElapsedTimer m_running;
    QTimeZone m_zone;
    bool m_isInFront = false;
    QStringList m_played;
    RecordingDelegate m_delegate;
    std::unique_ptr<NotificationServer> m_server;
    std::unique_ptr<NotificationCenter> m_center;

    // A running centre is not told of the jump: a test then calls reschedule, or sends the wake-up
    // signal, to make it read the new time. With 21:59:59 set and 400 ms gone, the clock reads
    // 21:59:59.400.
    void setClock(const QDateTime &moment)
    {
        m_base = moment;
        m_running.restart();
    }

    NotificationCenter::Dependencies dependencies(const QString &directory)
    {
        NotificationCenter::Dependencies dependencies;
        dependencies.directory = directory;
        // Clock, zone and front state are read from the test object on each call, so a change made
        // after construction is seen at the centre's next read.
        dependencies.now = [this] { return m_base.addMSecs(m_running.elapsed()); };
        dependencies.timeZone = [this] { return m_zone; };
        dependencies.sessionBus = QDBusConnection::connectToBus(m_bus->address(), u"app"_s);
        // One connection serves as both buses, which lets a test play logind on the private bus.
        dependencies.systemBus = dependencies.sessionBus;
        dependencies.isAppInFront = [this] { return m_isInFront; };
        dependencies.makeSoundPlayer = [this] { return std::make_unique<RecordingSoundPlayer>(m_played); };
        return dependencies;
    }

    // A centre on the private bus with the given status and requests, whose
    // state has reached the main thread.
    void startCenter(AuthorizationStatus status, const QList<NotificationRequest> &requests)
    {
        m_center = std::make_unique<NotificationCenter>(dependencies(m_root.filePath(QString::number(++m_run))));
        m_center->setDelegate(&m_delegate);
        m_center->setAuthorizationStatus(status);
        for (const NotificationRequest &request : requests)
            m_center->add(request);
        settle();
    }

    // The answer comes through the event loop, which QTRY_VERIFY keeps running. It serves as a
    // barrier: once it is in, the status and requests given before it have been taken in.
    void settle()
    {
        bool answered = false;
        m_center->getPendingNotificationRequests(nullptr, [&](const QList<NotificationRequest> &) { answered = true; });
        QTRY_VERIFY(answered);
    }

    QString packagedSound() const { return Bundle::path(u"Time for Bed"_s, u"mp3"_s); }

private slots:
    void initTestCase()
    {
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
        Bundle::setResourceDirectory(QStringLiteral(LUNAVENDREL_PACKAGE_RESOURCES_DIR));
        // An empty path would equal a missing sound-file hint, and the sound checks below could
        // pass with no sound found.
        QVERIFY(!packagedSound().isEmpty());
        m_zone = QTimeZone("Europe/Berlin");
    }

    // Runs before every test function and every data row. The server must be up before a test
    // starts a centre, hence the check.
    void init()
    {
        m_server = std::make_unique<NotificationServer>(m_bus->address());
        QVERIFY(m_server->isServing());
        m_zone = QTimeZone("Europe/Berlin");
        m_isInFront = false;
        m_played.clear();
        m_delegate = RecordingDelegate();
        setClock(wednesdayEvening);
    }

    void cleanup()
    {
        m_center.reset();
        m_server.reset();
    }

    void aReminderDueInASecondArrives_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shownBody");
        QTest::newRow("plain server") << QStringList{} << body << body;
        QTest::newRow("markup is escaped")
            << QStringList{u"body-markup"_s} << u"Sleep & <b>dream</b>"_s << u"Sleep &amp; &lt;b&gt;dream&lt;/b&gt;"_s;
        QTest::newRow("plain text is kept where markup is not read")
            << QStringList{u"sound"_s} << u"Sleep & <b>dream</b>"_s << u"Sleep & <b>dream</b>"_s;
        QTest::newRow("the server sounds it") << QStringList{u"body-markup"_s, u"sound"_s} << body << body;
    }

    // The one test that lets the clock run into the due time by itself: it starts at 21:59:59 and
    // no reschedule follows, so the centre's own timer has to fire at 22:00:00. The ten seconds
    // leave room for that second of real waiting.
    void aReminderDueInASecondArrives()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, text);
        QFETCH(QString, shownBody);
        m_server->capabilities = capabilities;
        startCenter(AuthorizationStatus::Authorized, {reminder(text)});

        QTRY_COMPARE_WITH_TIMEOUT(m_server->shown.size(), 1, 10'000);
        const NotificationServer::Shown &shown = m_server->shown.constFirst();
        QCOMPARE(shown.appName, u"Lunavendrel"_s);
        QCOMPARE(shown.summary, title);
        QCOMPARE(shown.body, shownBody);
        QVERIFY(shown.actions.contains(u"default"_s));
        QCOMPARE(shown.hints.value(u"desktop-entry"_s).toString(), u"org.lunavendrel.Lunavendrel"_s);
        // Exactly one side sounds the reminder. A server that lists sound gets the file's path as
        // a hint and m_played stays empty; otherwise the hint is absent, which reads as an empty
        // string, and the app plays the file.
        const bool serverSounds = capabilities.contains(u"sound"_s);
        QCOMPARE(shown.hints.value(u"sound-file"_s).toString(), serverSounds ? packagedSound() : QString());
        QTRY_COMPARE(m_played, serverSounds ? QStringList{} : QStringList{packagedSound()});
        QVERIFY(m_delegate.presented.isEmpty()); // the app was not in front
    }

    void nothingIsShownUnlessAuthorised_data()
    {
        QTest::addColumn<AuthorizationStatus>("status");
        QTest::newRow("not determined") << AuthorizationStatus::NotDetermined;
        QTest::newRow("denied") << AuthorizationStatus::Denied;
        QTest::newRow("provisional") << AuthorizationStatus::Provisional;
    }

    void nothingIsShownUnlessAuthorised()
    {
        QFETCH(AuthorizationStatus, status);
        startCenter(status, {reminder()});
        setClock(wednesdayEvening.addSecs(1));
        m_center->reschedule();
        // A later reminder, once authorised, is the first thing the server
        // hears: the one due while not authorised was never sent.
        m_center->setAuthorizationStatus(AuthorizationStatus::Authorized);
        m_center->add({u"Thursday"_s, {u"Later"_s, body, soundName}, {5, 22, 0, 0, true}});
        settle();
        QTRY_COMPARE(m_center->authorizationStatus(), AuthorizationStatus::Authorized);
        // Thursday 22:00:00. The Wednesday reminder is not due again for six days, so a first
        // notification with its title could only be the one that should have been held back.
        setClock(wednesdayEvening.addDays(1).addSecs(1));
        m_center->reschedule();
        QTRY_COMPARE(m_server->shown.size(), 1);
        QCOMPARE(m_server->shown.constFirst().summary, u"Later"_s);
        QTRY_COMPARE(m_played, QStringList{packagedSound()}); // played once the server has answered
    }

    void theDefaultActionReachesTheDelegateAndRaisesTheWindow()
    {
        startCenter(AuthorizationStatus::Authorized, {reminder()});
        QSignalSpy raised(m_center.get(), &NotificationCenter::activationRequested);
        setClock(wednesdayEvening.addSecs(1));
        m_center->reschedule();
        QTRY_COMPARE(m_server->shown.size(), 1);

        // Only the server's own signal counts, and only its default action.
        auto impostor = QDBusConnection::connectToBus(m_bus->address(), u"impostor"_s);
        // Same path, interface and member as the server's signal, so the sender is all that tells
        // the two apart.
        auto forged = QDBusMessage::createSignal(u"/org/freedesktop/Notifications"_s,
                                                 u"org.freedesktop.Notifications"_s, u"ActionInvoked"_s);
        forged << uint(1) << u"default"_s;
        QVERIFY(impostor.send(forged));
        m_server->invokeAction(1, u"snooze"_s);
        m_server->invokeAction(1, u"default"_s);
        QTRY_COMPARE(m_delegate.responses, QStringList{u"Wednesday"_s});
        // Checked without waiting, so the request to raise the window has to be out by the time
        // the response is seen.
        QCOMPARE(raised.count(), 1);
        QDBusConnection::disconnectFromBus(u"impostor"_s);
    }

    void inFrontTheDelegateDecidesAndTheAppSoundsIt_data()
    {
        QTest::addColumn<NotificationPresentationOptions>("options");
        QTest::addColumn<bool>("isShown");
        QTest::addColumn<bool>("isSounded");
        QTest::newRow("banner, sound and badge")
            << (NotificationPresentationOption::Banner | NotificationPresentationOption::Sound
                | NotificationPresentationOption::Badge)
            << true << true;
        QTest::newRow("sound only") << NotificationPresentationOptions(NotificationPresentationOption::Sound) << false
                                    << true;
        QTest::newRow("nothing") << NotificationPresentationOptions() << false << false;
    }

    void inFrontTheDelegateDecidesAndTheAppSoundsIt()
    {
        QFETCH(NotificationPresentationOptions, options);
        QFETCH(bool, isShown);
        QFETCH(bool, isSounded);
        // In front the app plays the sound even when the server could, since the sound-only row
        // has no notification that could carry a hint.
        m_server->capabilities = {u"sound"_s};
        m_isInFront = true;
        m_delegate.options = options;
        startCenter(AuthorizationStatus::Authorized, {reminder()});
        setClock(wednesdayEvening.addSecs(1));
        m_center->reschedule();
        QTRY_COMPARE(m_delegate.presented, QStringList{u"Wednesday"_s});
        if (isShown) {
            QTRY_COMPARE(m_server->shown.size(), 1);
            QVERIFY(!m_server->shown.constFirst().hints.contains(u"sound-file"_s));
        }
        QTRY_COMPARE(m_played, isSounded ? QStringList{packagedSound()} : QStringList{});
        if (!isShown) {
            // Absence cannot be polled for, so a stray notification gets 100 ms to turn up before
            // the check.
            QTest::qWait(100);
            QVERIFY(m_server->shown.isEmpty());
        }
    }

    void missedFiresAreNotShownLate()
    {
        // Started after the reminder's time: nothing is replayed.
        setClock(wednesdayEvening.addSecs(31));
        // It is 22:00:30 on the first day, and with no weekday the reminder is due daily, so each
        // of the three days offers one fire.
        startCenter(AuthorizationStatus::Authorized, {reminder(body, std::nullopt)});
        m_center->reschedule();
        // Slept through the next day's time, woken ten minutes later.
        setClock(wednesdayEvening.addDays(1).addSecs(601));
        // Thursday 22:10:00. Ten minutes is too late to show, and the reminder moves on to Friday.
        m_center->reschedule();
        // Woken a second after the next one: shown as logind announces the wake-up.
        setClock(wednesdayEvening.addDays(2).addSecs(2));
        auto logind = QDBusConnection::connectToBus(m_bus->address(), u"logind"_s);
        QVERIFY(logind.registerService(u"org.freedesktop.login1"_s));
        auto wakeUp = QDBusMessage::createSignal(u"/org/freedesktop/login1"_s, u"org.freedesktop.login1.Manager"_s,
                                                 u"PrepareForSleep"_s);
        // False says the sleep is over; true would announce that it is about to begin. No
        // reschedule follows, so the signal has to make the centre look at the clock, now at
        // 22:00:01 on Friday.
        wakeUp << false;
        QVERIFY(logind.send(wakeUp));
        QTRY_COMPARE(m_server->shown.size(), 1);
        QTRY_COMPARE(m_played.size(), 1);
        QDBusConnection::disconnectFromBus(u"logind"_s);
    }

    void aChangeOfTimeZoneMovesTheNextFire()
    {
        startCenter(AuthorizationStatus::Authorized, {reminder(body, std::nullopt)});
        // 22:00 in Berlin is 16:00 in New York: the reminder waits for 22:00 there.
        m_zone = QTimeZone("America/New_York");
        // 22:00:00 in Berlin, 16:00:00 in New York: a fire still planned by the old zone would
        // show here and make two in the end.
        setClock(wednesdayEvening.addSecs(1));
        m_center->reschedule();
        setClock(QDateTime::fromString(u"2024-06-05T22:00:01-04:00"_s, Qt::ISODate));
        m_center->reschedule();
        QTRY_COMPARE(m_server->shown.size(), 1);
        QTRY_COMPARE(m_played.size(), 1);
    }

    void aOneTimeRequestIsGoneOnceItHasFired()
    {
        startCenter(AuthorizationStatus::Authorized, {reminder(body, 4, false)});
        setClock(wednesdayEvening.addSecs(1));
        m_center->reschedule();
        QTRY_COMPARE(m_server->shown.size(), 1);
        // Starts out filled, so the list can only become empty once the centre's answer has
        // replaced it.
        QList<NotificationRequest> pending{reminder()};
        m_center->getPendingNotificationRequests(
            nullptr, [&](const QList<NotificationRequest> &requests) { pending = requests; });
        QTRY_VERIFY(pending.isEmpty());
        // The next Wednesday at 22:00:00, when a repeating request would fire again.
        setClock(wednesdayEvening.addDays(7).addSecs(1));
        m_center->reschedule();
        QTest::qWait(100);
        QCOMPARE(m_server->shown.size(), 1);
    }
};

QTEST_GUILESS_MAIN(NotificationDeliveryTest)
#include "tst_notificationdelivery.moc"
