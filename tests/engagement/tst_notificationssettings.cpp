/*
 * Runs the notification settings against a notification center, a push client and a push service
 * that the test owns. The switches are stored values: a test writes one, the living screen object
 * notices the change, and the test then checks the stored flags, the pending requests, the
 * permission questions asked and the registrations the service received. Starting values are
 * written before makeScreen(), so that the screen treats only later writes as a user's action. The
 * last test compares switches, service and state file after seeded runs with late and refused
 * answers.
 */
#include "ConsentingNotificationCenter.h"
#include "PushRegistrations.h"
#include "RecordingServer.h"
#include "engagement/NotificationSuggestionState.h"
#include "engagement/NotificationsSettingsState.h"
#include "platform/files/DataLocations.h"
#include "platform/hosted/PushMessaging.h"
#include "platform/hosted/ServicesConfiguration.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/notifications/RemoteNotifications.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserDefaults.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using PushRegistrations::topicsSent;

// A request at 22:00 on one weekday, counted from Sunday as 1: 2 goes with Monday and 6 with
// Friday.
NotificationRequest weeklyRequest(const QString &identifier, int weekday)
{
    return {identifier, {"Time for Bed", "", "Time for Bed.mp3"}, {weekday, 22, 0, 0, true}};
}

} // namespace

// The rules of the notification settings against a notification centre of the
// test's own (the consent answered as a user would) and a push service of the
// test's own.
class NotificationsSettingsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    int m_run = 0;
    std::unique_ptr<ConsentingNotificationCenter> m_center;
    std::unique_ptr<RecordingServer> m_pushService;
    // Replaced within a test to stand for a new launch over the same state file, or for a new
    // installation with a file of its own.
    std::unique_ptr<Messaging> m_messaging;

    std::unique_ptr<NotificationsSettingsState> makeScreen()
    {
        return std::make_unique<NotificationsSettingsState>(
            NotificationsSettingsState::Dependencies{m_center.get(), m_messaging.get()});
    }

    // The topics the switches show, sorted as the registration sends them.
    static QStringList shownTopics()
    {
        // A switch never written counts as off. Sorting matters because the lists compared with
        // this one are compared element by element.
        QStringList shown;
        for (const NotificationsSettingsState::Topic &topic : NotificationsSettingsState::topics()) {
            if (SettingsStore::standard().flag(topic.key).value_or(false))
                shown.append(topic.topic);
        }
        shown.sort();
        return shown;
    }

    // "Enable Now" on the suggestion, granted.
    void enableNow()
    {
        NotificationCenter &center = NotificationCenter::current();
        // Set again for each call: after an earlier grant the permission would already be decided.
        center.setAuthorizationStatus(AuthorizationStatus::NotDetermined);
        const auto answering
            = connect(&center, &NotificationCenter::consentRequested, this, [&center] { center.answerConsent(true); });
        NotificationSuggestionState suggestion(
            {nullptr, [this](const QString &topic) { m_messaging->subscribe(topic); }});
        QSignalSpy closed(&suggestion, &NotificationSuggestionState::closeRequested);
        suggestion.enableNotifications();
        // wait() counts only signals that arrive while it runs, so closeRequested has to come from
        // the event loop and not from within enableNotifications().
        QVERIFY(closed.wait(10'000));
        // The connection could last as long as the test object, so repeated calls would stack up
        // handlers that all answer.
        disconnect(answering);
    }

    // A dozen taps on the topic switches of a shown screen, at a person's quick pace.
    static void flipTopicSwitches(quint32 seed)
    {
        // The seed fixes which switches are tapped and how long each pause is, so a failing run
        // can be repeated with the same taps.
        QRandomGenerator taps(seed);
        for (int tap = 0; tap < 12; ++tap) {
            const QString key = NotificationsSettingsState::topics().at(int(taps.bounded(3))).key;
            SettingsStore::standard().setValue(key, !SettingsStore::standard().flag(key).value_or(false));
            QTest::qWait(int(taps.bounded(10)));
        }
    }

    // A file that can't be opened or parsed gives an empty object, in which areTopicsSent reads as
    // false, so a polling caller just keeps waiting.
    static QJsonObject storedState(const QString &stateFile)
    {
        QFile file(stateFile);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

    // Waits until the registration settles: the service has answered every
    // request, and it took the set the device holds (the state file says so)
    // or refused it, which the next launch (a new client over the same file)
    // sends again.
    bool waitForTheRegistrationToSettle(const QString &stateFile)
    {
        qsizetype launchedAt = 0; // the answers before this launch's
        // Each refusal costs one launch; after twenty refused launches the wait gives up and
        // reports failure.
        for (int launch = 0; launch < 20; ++launch) {
            bool isRefused = false;
            const bool settled = QTest::qWaitFor(
                [&] {
                    // An answer still outstanding could change the state file, so nothing is
                    // decided before all are given.
                    if (m_pushService->waitingCount() > 0)
                        return false;
                    const QJsonObject state = storedState(stateFile);
                    if (state.value(QLatin1String("areTopicsSent")).toBool())
                        return true;
                    const QStringList held = state.value(QLatin1String("topics")).toVariant().toStringList();
                    const QString token = m_messaging->registrationToken();
                    const auto answered = m_pushService->answered();
                    // Looks for a 500 to this installation's token for exactly the topics now
                    // held. A refusal of an older set doesn't count, because a newer one may still
                    // be on its way, and the token keeps out answers to earlier runs on the same
                    // service. Starting at launchedAt keeps a refusal from before the relaunch
                    // from counting again.
                    isRefused = std::any_of(answered.cbegin() + launchedAt, answered.cend(), [&](const auto &answer) {
                        return answer.second == 500 && answer.first.path.endsWith(token)
                            && topicsSent(answer.first) == held;
                    });
                    return isRefused;
                },
                10'000);
            // A timeout returns false and an accepted set returns true; only a refusal goes on to
            // the next launch.
            if (!settled || !isRefused)
                return settled;
            launchedAt = m_pushService->answered().size();
            m_messaging = std::make_unique<Messaging>(stateFile);
        }
        return false;
    }

private slots:
    // The service comes before its configuration, and the configuration before the client, so that
    // it is in place when the client is created.
    void init()
    {
        const QString root = m_root.filePath(QString::number(++m_run));
        DataLocations::setRoot(root);
        m_center = std::make_unique<ConsentingNotificationCenter>(root + "/notifications");
        m_pushService = std::make_unique<RecordingServer>();
        HostedServices::setConfiguration(m_pushService->configuration());
        m_messaging = std::make_unique<Messaging>(root + "/PushMessaging.json");
        RemoteNotifications::reset();
    }

    // Takes things down in the opposite order: the client goes first, while the service it talks
    // to still exists, and the shared configuration is cleared before the service behind it is
    // destroyed.
    void cleanup()
    {
        m_messaging.reset();
        HostedServices::setConfiguration(std::nullopt);
        m_pushService.reset();
        m_center.reset();
    }

    void masterSwitchedOn_data()
    {
        QTest::addColumn<AuthorizationStatus>("status");
        QTest::addColumn<std::optional<bool>>("consent");
        QTest::addColumn<bool>("endsOn");
        QTest::addColumn<bool>("showsAlert");
        QTest::addColumn<int>("consentRequests");
        QTest::addColumn<bool>("registers");

        QTest::newRow("denied: the alert, then off")
            << AuthorizationStatus::Denied << std::optional<bool>() << false << true << 0 << false;
        QTest::newRow("first time, refused: off, no alert")
            << AuthorizationStatus::NotDetermined << std::optional(false) << false << false << 1 << false;
        // The grant leaves the flag as it was: nothing more runs at that moment.
        QTest::newRow("first time, granted: stays on, no registration yet")
            << AuthorizationStatus::NotDetermined << std::optional(true) << true << false << 1 << false;
        QTest::newRow("authorised: registers")
            << AuthorizationStatus::Authorized << std::optional<bool>() << true << false << 0 << true;
        QTest::newRow("provisional: only the flag")
            << AuthorizationStatus::Provisional << std::optional<bool>() << true << false << 0 << false;
        QTest::newRow("ephemeral: only the flag")
            << AuthorizationStatus::Ephemeral << std::optional<bool>() << true << false << 0 << false;
    }

    void masterSwitchedOn()
    {
        QFETCH(AuthorizationStatus, status);
        QFETCH(std::optional<bool>, consent);
        QFETCH(bool, endsOn);
        QFETCH(bool, showsAlert);
        QFETCH(int, consentRequests);
        QFETCH(bool, registers);
        m_center->setAuthorizationStatus(status);
        m_center->consent = consent;
        const auto screen = makeScreen();
        // Counts the changes of the alert flag: exactly one when denied, none in the other rows.
        QSignalSpy alert(screen.get(), &NotificationsSettingsState::isShowingNotificationsAreDisabledAlertChanged);

        // The flag is written to the store and no method of the screen is called; the screen has
        // to exist by now to notice the change.
        UserDefaults::areNotificationsEnabled.set(true);
        m_center->settle();

        QCOMPARE(UserDefaults::areNotificationsEnabled(), endsOn);
        QCOMPARE(screen->isShowingNotificationsAreDisabledAlert(), showsAlert);
        QCOMPARE(alert.size(), showsAlert ? 1 : 0);
        QCOMPARE(m_center->consentRequests, consentRequests);
        QCOMPARE(RemoteNotifications::isRegistrationRequested(), registers);
        if (consent)
            QCOMPARE(m_center->status(), *consent ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);
    }

    void masterOffWhileAuthorisedClearsRequestsAndTheBedtimeReminder()
    {
        m_center->setAuthorizationStatus(AuthorizationStatus::Authorized);
        UserDefaults::areNotificationsEnabled.set(true);
        UserDefaults::areMotivationNotificationsEnabled.set(true);
        UserDefaults::isBedtimeReminderActive.set(true);
        m_center->add(weeklyRequest("Monday", 2));
        m_center->add(weeklyRequest("Friday", 6));
        m_center->add({"Other", {"Other", "", ""}, {std::nullopt, 9, 0, 0, true}});
        RemoteNotifications::registerForRemoteNotifications();
        QCOMPARE(m_center->pending().size(), 3);
        const auto screen = makeScreen();

        UserDefaults::areNotificationsEnabled.set(false);
        m_center->settle();

        QVERIFY(m_center->pending().isEmpty());
        QVERIFY(!RemoteNotifications::isRegistrationRequested());
        QVERIFY(!UserDefaults::isBedtimeReminderActive());
        // The topic switches keep their values: motivation stays on, mindfulness was never turned
        // on, and nothing is sent to the push service to unsubscribe.
        QVERIFY(UserDefaults::areMotivationNotificationsEnabled());
        QVERIFY(!UserDefaults::areMindfulnessNotificationsEnabled());
        QCOMPARE(m_pushService->requests().size(), 0);
        QVERIFY(!screen->isShowingNotificationsAreDisabledAlert());
    }

    void writingTheStoredValueAgainRunsNothing()
    {
        m_center->setAuthorizationStatus(AuthorizationStatus::Authorized);
        UserDefaults::areNotificationsEnabled.set(false);
        UserDefaults::isBedtimeReminderActive.set(true);
        m_center->add(weeklyRequest("Monday", 2));
        UserDefaults::areDeepDiveNotificationsEnabled.set(true);
        const auto screen = makeScreen();

        // Both writes repeat the stored value. Were they handled as changes, the first would
        // remove Monday's request and turn the bedtime reminder off, and the second would send a
        // registration.
        UserDefaults::areNotificationsEnabled.set(false);
        UserDefaults::areDeepDiveNotificationsEnabled.set(true);
        m_center->settle();

        QCOMPARE(m_center->pending().size(), 1);
        QVERIFY(UserDefaults::isBedtimeReminderActive());
        // A registration travels through the event loop, so a short wait gives an unwanted one
        // time to show up before it is counted.
        QTest::qWait(100);
        QCOMPARE(m_pushService->requests().size(), 0);
    }

    void showingSyncsTheMaster_data()
    {
        QTest::addColumn<AuthorizationStatus>("status");
        QTest::addColumn<bool>("storedOn");
        QTest::addColumn<bool>("endsOn");

        QTest::newRow("permission removed in the system") << AuthorizationStatus::Denied << true << false;
        // A stale "on" goes off without raising the permission dialog.
        QTest::newRow("never asked") << AuthorizationStatus::NotDetermined << true << false;
        QTest::newRow("provisional") << AuthorizationStatus::Provisional << true << false;
        QTest::newRow("ephemeral") << AuthorizationStatus::Ephemeral << true << false;
        // The sync goes one way: it can turn the master off but doesn't turn it on.
        QTest::newRow("allowed in the system, master off stays off")
            << AuthorizationStatus::Authorized << false << false;
        QTest::newRow("allowed, master on stays on") << AuthorizationStatus::Authorized << true << true;
    }

    void showingSyncsTheMaster()
    {
        QFETCH(AuthorizationStatus, status);
        QFETCH(bool, storedOn);
        QFETCH(bool, endsOn);
        m_center->setAuthorizationStatus(status);
        UserDefaults::areNotificationsEnabled.set(storedOn);
        // Ready to grant, so a question raised by mistake would leave the never-asked row on and
        // the count at 1 instead of 0.
        m_center->consent = true;
        const auto screen = makeScreen();

        screen->syncWithSystemSettings();
        m_center->settle();

        QCOMPARE(UserDefaults::areNotificationsEnabled(), endsOn);
        QCOMPARE(m_center->consentRequests, 0);
        QVERIFY(!screen->isShowingNotificationsAreDisabledAlert());
    }

    void masterSwitchedOnWhileTheSyncIsAnsweredStaysTheUsers()
    {
        m_center->setAuthorizationStatus(AuthorizationStatus::NotDetermined);
        m_center->consent = true;
        UserDefaults::areNotificationsEnabled.set(false);
        const auto screen = makeScreen();

        // The sync meets a permission that isn't decided yet, which by itself would turn a stored
        // on off. The user's on arrives before that answer, so the late answer must not overwrite
        // it; instead the question is asked and granted.
        screen->syncWithSystemSettings();
        UserDefaults::areNotificationsEnabled.set(true);
        m_center->settle();

        QCOMPARE(m_center->consentRequests, 1);
        QVERIFY(UserDefaults::areNotificationsEnabled());
        QCOMPARE(m_center->status(), AuthorizationStatus::Authorized);
    }

    void topicSwitchesSubscribeAndUnsubscribeTheirTopic_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("topic");

        QTest::newRow("Stay motivated") << 0 << "MotivationNotifications";
        QTest::newRow("Mindful moments") << 1 << "MindfulnessNotifications";
        QTest::newRow("Dive deeper") << 2 << "DeepDiveNotifications";
    }

    void topicSwitchesSubscribeAndUnsubscribeTheirTopic()
    {
        QFETCH(int, row);
        QFETCH(QString, topic);
        m_center->setAuthorizationStatus(AuthorizationStatus::Authorized);
        UserDefaults::areNotificationsEnabled.set(true);
        const auto screen = makeScreen();
        SettingsStore &settings = SettingsStore::standard();
        const QString key = NotificationsSettingsState::topics().at(row).key;

        settings.setValue(key, true);
        // Polls, because the request reaches the service only once the event loop runs. Waiting
        // here also makes sure that request 0 belongs to switching on and request 1 to switching
        // off.
        QTRY_COMPARE(m_pushService->requests().size(), 1);
        QCOMPARE(topicsSent(m_pushService->requests().at(0)), QStringList{topic});

        settings.setValue(key, false);
        QTRY_COMPARE(m_pushService->requests().size(), 2);
        // A registration carries the whole set of topics, not a change to it, so leaving the last
        // topic sends an empty list.
        QCOMPARE(topicsSent(m_pushService->requests().at(1)), QStringList{});
        QCOMPARE(m_messaging->topics(), QSet<QString>{});
        // The master was not consulted and stays as it was.
        QVERIFY(UserDefaults::areNotificationsEnabled());
    }

    void answersAfterTheScreenHasGoneReachTheStoredFlag_data()
    {
        QTest::addColumn<AuthorizationStatus>("status");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<bool>("endsOn");

        QTest::newRow("denied") << AuthorizationStatus::Denied << false << false;
        QTest::newRow("refused after leaving") << AuthorizationStatus::NotDetermined << false << false;
        QTest::newRow("granted after leaving") << AuthorizationStatus::NotDetermined << true << true;
    }

    void answersAfterTheScreenHasGoneReachTheStoredFlag()
    {
        QFETCH(AuthorizationStatus, status);
        QFETCH(bool, consent);
        QFETCH(bool, endsOn);
        m_center->setAuthorizationStatus(status);
        {
            // The inner scope destroys the screen right after the write, before the center has
            // answered about the permission.
            const auto screen = makeScreen();
            UserDefaults::areNotificationsEnabled.set(true);
        }
        m_center->settle();
        // No answer was prepared in consent, so when undecided the question is still open here and
        // is answered by hand, after the screen has gone.
        QCOMPARE(m_center->consentRequests, status == AuthorizationStatus::NotDetermined ? 1 : 0);
        if (m_center->consentRequests > 0)
            m_center->answerConsent(consent);
        m_center->settle();

        QCOMPARE(UserDefaults::areNotificationsEnabled(), endsOn);
    }

    // Registrations answered late, out of order and sometimes refused: the
    // service ends with the topics the switches show, and the device knows
    // it has them.
    void serviceEndsWithTheTopicsTheSwitchesShow_data()
    {
        QTest::addColumn<bool>("isSuggestion");
        QTest::newRow("Enable Now") << true;
        QTest::newRow("a quick run of switch flips") << false;
    }

    void serviceEndsWithTheTopicsTheSwitchesShow()
    {
        QFETCH(bool, isSuggestion);
        const QString root = DataLocations::root();
        for (quint32 run = 0; run < 20; ++run) {
            // Each run is a new installation, with a token of its own.
            const QString stateFile = root + QStringLiteral("/PushMessaging-%1.json").arg(run);
            m_messaging = std::make_unique<Messaging>(stateFile);
            // Back to switches never written. No screen exists at this point, the previous run's
            // being destroyed with its loop pass, so no screen reacts to the removal.
            for (const NotificationsSettingsState::Topic &topic : NotificationsSettingsState::topics())
                SettingsStore::standard().remove(topic.key);
            m_pushService->answerUnsteadily(run);

            // Declared outside the branch so that the screen lives through the wait below; the
            // suggestion path leaves it null.
            std::unique_ptr<NotificationsSettingsState> screen;
            if (isSuggestion) {
                enableNow();
            } else {
                m_center->setAuthorizationStatus(AuthorizationStatus::Authorized);
                UserDefaults::areNotificationsEnabled.set(true);
                screen = makeScreen();
                flipTopicSwitches(run);
            }
            const QString runName = QStringLiteral("run %1").arg(run);
            QVERIFY2(waitForTheRegistrationToSettle(stateFile), qPrintable(runName));

            const auto held = PushRegistrations::heldTopics(*m_pushService, m_messaging->registrationToken());
            // held may be unset: a service without a registration for the token doesn't match, not
            // even when all switches are off and the shown list is empty.
            QVERIFY2(held == shownTopics(),
                     qPrintable(QStringLiteral("%1: the service holds %2, the switches show %3")
                                    .arg(runName, held ? held->join(u',') : QStringLiteral("nothing"),
                                         shownTopics().join(u','))));
            const QJsonObject stored = storedState(stateFile);
            // The service having the right topics isn't enough; the device must have recorded that
            // too, or it would send them again at the next launch.
            QVERIFY2(stored.value(QLatin1String("areTopicsSent")).toBool(), qPrintable(runName));
            QCOMPARE(stored.value(QLatin1String("topics")).toVariant().toStringList(), shownTopics());
        }
    }
};

QTEST_GUILESS_MAIN(NotificationsSettingsTest)
#include "tst_notificationssettings.moc"
