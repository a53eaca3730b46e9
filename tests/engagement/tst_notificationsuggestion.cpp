/*
 * Runs the notification suggestion's "Enable Now", "Maybe Later" and shown steps and checks what
 * they leave behind: analytics events, topic subscriptions, settings flags, the registration
 * request and the close signal. enableNowAt sets the centre's status, gives the user's answer and
 * packs what happened into an Outcome, which enableNow compares with its data row. The
 * notification centre, the registration state and the settings store are shared by the whole
 * process, so the data root has to point at the scratch directory first, and init clears
 * registration and switches before each run.
 */
#include "ManualViewClock.h"

#include "components/MixpanelManager.h"
#include "engagement/NotificationSuggestionState.h"
#include "engagement/NotificationsManager.h"
#include "platform/files/DataLocations.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/notifications/RemoteNotifications.h"
#include "platform/settings/SettingsStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The master and topic switches of the notification settings screen.
const QStringList switchKeys{
    QStringLiteral("areNotificationsEnabled"), QStringLiteral("areMotivationNotificationsEnabled"),
    QStringLiteral("areMindfulnessNotificationsEnabled"), QStringLiteral("areDeepDiveNotificationsEnabled")};

} // namespace

// The suggestion's steps against the app's notification centre on a scratch
// data root, with the consent answered as a user would.
class TestNotificationSuggestion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void enableNow_data();
    void enableNow();
    void maybeLaterSendsItsEventAndCloses();
    void eachPresentationRecordsItsTime();
    void answersForAGoneCallerAreDropped();

private:
    // A snapshot taken once the answer was heard or the wait ran out. enableNowAt fills it by
    // position, so a field added or moved here has to be added or moved in its return statement
    // too.
    struct Outcome
    {
        bool isAnswerHeard;
        // Counted as soon as enableNotifications() returns, before the event loop has run.
        int eventsBeforeTheAnswer;
        QStringList events;
        bool haveProperties;
        QStringList subscribed;
        bool isRegistered;
        bool isClosed;
        int consentsAsked;
    };
    // "Enable Now" at the status, the consent answered with `allow`.
    Outcome enableNowAt(AuthorizationStatus status, bool allow);

    QTemporaryDir m_root;
    ManualViewClock m_clock;
};

void TestNotificationSuggestion::initTestCase()
{
    DataLocations::setRoot(m_root.path());
}

void TestNotificationSuggestion::init()
{
    RemoteNotifications::reset();
    // Removed rather than set to false, because enableNow tells a switch never written (nullopt)
    // from one written as off.
    for (const QString &key : switchKeys)
        SettingsStore::standard().remove(key);
}

// Plays one "Enable Now" from tap to answer. The answer arrives through the event loop, so the
// method has to wait for it, and the sign it waits for depends on whether this status leads to a
// close.
TestNotificationSuggestion::Outcome TestNotificationSuggestion::enableNowAt(AuthorizationStatus status, bool allow)
{
    NotificationCenter &center = NotificationCenter::current();
    center.setAuthorizationStatus(status);
    int consentsAsked = 0;
    // Connected before the tap so that no question is missed, and counted so that a consent asked
    // at an already decided status shows up.
    const auto answering = connect(&center, &NotificationCenter::consentRequested, this, [&] {
        ++consentsAsked;
        center.answerConsent(allow);
    });

    QStringList subscribed;
    AnalyticsRecorder analytics;
    NotificationSuggestionState actions({&m_clock, [&](const QString &topic) { subscribed << topic; }});
    QSignalSpy closed(&actions, &NotificationSuggestionState::closeRequested);
    actions.enableNotifications();
    const int eventsBeforeTheAnswer = int(analytics.events().size());
    bool isAnswerHeard = false;
    if (status == AuthorizationStatus::NotDetermined) {
        // wait() counts just the signals that arrive while it runs, so this relies on
        // closeRequested coming from the event loop and not from within enableNotifications().
        isAnswerHeard = closed.wait(5000);
    } else {
        // The centre answers in order: once a later question is answered,
        // the suggestion has heard its status.
        bool isAnswered = false;
        center.getNotificationSettings(this, [&](const NotificationSettings &) { isAnswered = true; });
        isAnswerHeard = QTest::qWaitFor([&] { return isAnswered; }, 5000);
    }
    // The lambda holds references to locals of this call, while its context object, the test,
    // lives on. Left connected, a consent asked in a later test would write to a dead stack frame.
    disconnect(answering);

    QStringList events;
    bool haveProperties = false;
    for (const auto &event : analytics.events()) {
        events << event.name;
        haveProperties = haveProperties || event.properties.has_value();
    }
    return {isAnswerHeard,
            eventsBeforeTheAnswer,
            events,
            haveProperties,
            subscribed,
            RemoteNotifications::isRegistrationRequested(),
            !closed.isEmpty(),
            consentsAsked};
}

void TestNotificationSuggestion::enableNow_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("allow");
    QTest::addColumn<bool>("isGranted");
    QTest::addColumn<bool>("isClosed");

    QTest::newRow("not determined, allowed") << int(AuthorizationStatus::NotDetermined) << true << true << true;
    QTest::newRow("not determined, refused") << int(AuthorizationStatus::NotDetermined) << false << false << true;
    // Consent would be granted on the three decided statuses if it were asked, so a stray question
    // would show in the outcome instead of passing as a refusal.
    QTest::newRow("denied") << int(AuthorizationStatus::Denied) << true << false << false;
    // An authorisation that already exists is no new grant: nothing is subscribed, registered or
    // closed.
    QTest::newRow("authorised") << int(AuthorizationStatus::Authorized) << true << false << false;
    QTest::newRow("provisional") << int(AuthorizationStatus::Provisional) << true << false << false;
}

void TestNotificationSuggestion::enableNow()
{
    QFETCH(int, status);
    QFETCH(bool, allow);
    QFETCH(bool, isGranted);
    QFETCH(bool, isClosed);

    const Outcome outcome = enableNowAt(AuthorizationStatus(status), allow);
    QVERIFY(outcome.isAnswerHeard);
    // One event, sent before the status is known, without properties.
    QCOMPARE(outcome.eventsBeforeTheAnswer, 1);
    QVERIFY(!outcome.haveProperties);
    QCOMPARE(outcome.events, QStringList{QStringLiteral("Enabled Notifications Suggestion Sheet")});
    QCOMPARE(outcome.isClosed, isClosed);
    QCOMPARE(outcome.consentsAsked, status == int(AuthorizationStatus::NotDetermined) ? 1 : 0);
    QCOMPARE(outcome.isRegistered, isGranted);
    const QStringList topics{QStringLiteral("MotivationNotifications"), QStringLiteral("MindfulnessNotifications"),
                             QStringLiteral("DeepDiveNotifications")};
    QCOMPARE(outcome.subscribed, isGranted ? topics : QStringList{});
    // A grant switches on what it subscribed, so the settings screen shows it;
    // anything else leaves the switches alone.
    for (const QString &key : switchKeys)
        QCOMPARE(SettingsStore::standard().flag(key), isGranted ? std::optional<bool>(true) : std::nullopt);
}

void TestNotificationSuggestion::maybeLaterSendsItsEventAndCloses()
{
    AnalyticsRecorder analytics;
    // QFAIL returns from the lambda alone, but it still marks the running test as failed.
    NotificationSuggestionState actions({&m_clock, [](const QString &) { QFAIL("no subscription"); }});
    QSignalSpy closed(&actions, &NotificationSuggestionState::closeRequested);
    actions.dismissSuggestion();
    // Checked without waiting, so the close has to be signalled within dismissSuggestion() itself.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(analytics.events().size(), 1);
    QCOMPARE(analytics.events().constFirst().name, QStringLiteral("Dismissed Notifications Suggestion Sheet"));
    QVERIFY(!RemoteNotifications::isRegistrationRequested());
}

void TestNotificationSuggestion::eachPresentationRecordsItsTime()
{
    const QString key = QStringLiteral("lastDateNotificationSuggestionSheetWasShown");
    AnalyticsRecorder analytics;
    NotificationSuggestionState first({&m_clock, {}});
    first.recordShown();
    QCOMPARE(SettingsStore::standard().float64(key), std::optional<double>(m_clock.now()));
    // Without this step both presentations would have the same time, and the second comparison
    // would pass even if the second recordShown() wrote nothing.
    m_clock.advance(604800);
    NotificationSuggestionState second({&m_clock, {}});
    second.recordShown();
    QCOMPARE(SettingsStore::standard().float64(key), std::optional<double>(m_clock.now()));
    // Being shown is written to the settings but sends no event.
    QVERIFY(analytics.events().isEmpty());
}

void TestNotificationSuggestion::answersForAGoneCallerAreDropped()
{
    NotificationCenter::current().setAuthorizationStatus(AuthorizationStatus::NotDetermined);
    // Held by pointer so that it can be destroyed between the questions and their answers.
    auto caller = std::make_unique<QObject>();
    bool isGoneCallerAnswered = false;
    NotificationsManager::getAuthorizationStatus(caller.get(),
                                                 [&](AuthorizationStatus) { isGoneCallerAnswered = true; });
    NotificationsManager::requestAuthorization(caller.get(), [&](bool) { isGoneCallerAnswered = true; });
    // No event loop has run since the questions were asked, so the caller is gone before a queued
    // answer can be delivered.
    caller.reset();
    // Answers come in order: once this one is heard, the dropped ones were due.
    std::optional<AuthorizationStatus> status;
    NotificationsManager::getAuthorizationStatus(this, [&](AuthorizationStatus answer) { status = answer; });
    QTRY_VERIFY(status.has_value());
    QVERIFY(!isGoneCallerAnswered);
}

QTEST_MAIN(TestNotificationSuggestion)
#include "tst_notificationsuggestion.moc"
