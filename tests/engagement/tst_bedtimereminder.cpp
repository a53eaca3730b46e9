/*
 * Drives the bedtime reminder's settings screen against a notification center owned by the test
 * and compares what the screen reports, what UserDefaults holds and which requests are pending.
 * Each run gets a new data root and a new center, and the screen gets a fixed clock, time zone and
 * locale, so results don't depend on the machine. Tests store settings and set the permission
 * first, then build the screen, load the configuration and act on it. Functions ending in _data
 * supply the rows for the test of the same name.
 */
#include "ConsentingNotificationCenter.h"
#include "engagement/BedtimeReminderRequest.h"
#include "engagement/BedtimeReminderState.h"
#include "platform/files/DataLocations.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/notifications/RemoteNotifications.h"
#include "platform/settings/UserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Defined before now, which is built from it: objects in one source file are constructed in the
// order they are written.
const QTimeZone newYork("America/New_York");
// A Friday afternoon.
const QDateTime now(QDate(2026, 3, 13), QTime(15, 30, 12), newYork);

// Time as a double, the form in which the reminder time is stored. For example, 22:00 on 13 March
// 2026 in New York, four hours behind UTC, gives 1773453600.
double secondsSince1970(const QDateTime &time)
{
    return double(time.toMSecsSinceEpoch()) / 1000;
}

// Keeps the order and any duplicates of the requests, so a comparison with a list also checks how
// many there are and in which order they stand.
QStringList identifiers(const QList<NotificationRequest> &requests)
{
    QStringList result;
    for (const NotificationRequest &request : requests)
        result.append(request.identifier);
    return result;
}

} // namespace

class BedtimeReminderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    int m_run = 0;
    // Screens hold a plain pointer to this center, so it has to outlive them; it is replaced for
    // each run.
    std::unique_ptr<ConsentingNotificationCenter> m_center;

    std::unique_ptr<BedtimeReminderState>
    makeScreen(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates), const QDateTime &at = now)
    {
        BedtimeReminderState::Dependencies dependencies;
        // Captures a copy: the screen may call this after makeScreen() has returned, when a
        // temporary bound to at no longer exists.
        dependencies.now = [at] { return at; };
        dependencies.timeZone = [] { return newYork; };
        dependencies.locale = [locale] { return locale; };
        dependencies.notificationCenter = m_center.get();
        return std::make_unique<BedtimeReminderState>(std::move(dependencies));
    }

    // Has no weekday and an identifier that is no day name, so its survival tells a removal of the
    // reminder's own requests from a removal of everything pending.
    void addUnrelatedRequest() { m_center->add({"Other", {"Other", "", ""}, {std::nullopt, 9, 0, 0, true}}); }

private slots:
    void init()
    {
        const QString root = m_root.filePath(QString::number(++m_run));
        DataLocations::setRoot(root);
        m_center = std::make_unique<ConsentingNotificationCenter>(root + "/notifications");
        // The registration flag belongs to no object made here, so it would otherwise carry over
        // from the previous run.
        RemoteNotifications::reset();
    }

    void cleanup() { m_center.reset(); }

    void firstShowingStoresTodayAtTenAndLeavesTheDaysMissing()
    {
        const auto screen = makeScreen();
        screen->loadConfiguration();
        m_center->settle();

        const QDateTime today22(now.date(), QTime(22, 0), newYork);
        QCOMPARE(screen->selectedTimeAsDate(), today22);
        QCOMPARE(screen->selectedTimeText(), "10:00 PM");
        QVERIFY(screen->selectedDays().isEmpty());
        QVERIFY(!screen->isActive());
        QCOMPARE(UserDefaults::bedtimeReminderTime(), secondsSince1970(today22));
        // Missing days must stay distinct from a stored empty list, which loads as every day.
        QCOMPARE(UserDefaults::bedtimeReminderDays(), std::nullopt);
        QVERIFY(UserDefaults::didShowBedtimeReminderConfiguration());
        QVERIFY(m_center->pending().isEmpty());
    }

    void storedDaysLoad_data()
    {
        QTest::addColumn<std::optional<QStringList>>("stored");
        QTest::addColumn<QStringList>("selected");

        const QStringList all = Days::allIdentifiers();
        QTest::newRow("missing stays missing") << std::optional<QStringList>() << QStringList();
        QTest::newRow("empty means every day") << std::optional(QStringList()) << all;
        // Matching is case-sensitive, so monday is dropped together with Funday, and the two names
        // left keep their stored order, not the order of the week.
        QTest::newRow("stored order, unknown names skipped")
            << std::optional(QStringList{"Friday", "Funday", "monday", "Monday"}) << QStringList{"Friday", "Monday"};
    }

    void storedDaysLoad()
    {
        QFETCH(std::optional<QStringList>, stored);
        QFETCH(QStringList, selected);
        if (stored)
            UserDefaults::bedtimeReminderDays.set(*stored);
        UserDefaults::isBedtimeReminderActive.set(false);

        const auto screen = makeScreen();
        screen->loadConfiguration();
        m_center->settle();

        QCOMPARE(screen->selectedDayNames(), selected);
        // Loading writes the list it understood back: the four names of the last row are stored as
        // two, and the empty list as all the days.
        QCOMPARE(UserDefaults::bedtimeReminderDays(), stored ? std::optional(selected) : std::nullopt);
        QVERIFY(!screen->isActive());
        QVERIFY(m_center->pending().isEmpty());
    }

    void choosingFridayThenMondayRequestsBothWeekdays()
    {
        m_center->setAuthorizationStatus(AuthorizationStatus::Authorized);
        const auto screen = makeScreen();
        screen->loadConfiguration();
        screen->setIsActive(true);
        m_center->settle();

        screen->toggleDay(Day::Friday);
        screen->toggleDay(Day::Monday);
        // Read without settle(): the requests have to be in place as soon as toggleDay() returns.
        const QList<NotificationRequest> requests = m_center->pending();

        QCOMPARE(UserDefaults::bedtimeReminderDays(), QStringList({"Friday", "Monday"}));
        QCOMPARE(identifiers(requests), QStringList({"Friday", "Monday"}));
        // Weekdays count from Sunday as 1, so Friday is 6 and Monday is 2; the time is the default
        // 22:00.
        QCOMPARE(requests[0].trigger, (CalendarTrigger{6, 22, 0, 0, true}));
        QCOMPARE(requests[1].trigger, (CalendarTrigger{2, 22, 0, 0, true}));
        QCOMPARE(
            requests[0].content,
            (NotificationContent{"Bedtime Reminder 💤",
                                 "It's time to go to bed. Play your favorite sounds and get some well-deserved sleep.",
                                 "Time for Bed.mp3"}));
        QVERIFY(RemoteNotifications::isRegistrationRequested());

        screen->toggleDay(Day::Friday);
        QCOMPARE(identifiers(m_center->pending()), QStringList({"Monday"}));
        QCOMPARE(UserDefaults::bedtimeReminderDays(), QStringList({"Monday"}));
    }

    // Stored seconds are dropped: 7:05:42 becomes a trigger at 7:05:00. With the stored switch on,
    // loading alone adds the request, without a call of setIsActive().
    void storedTimeKeepsHourAndMinuteOnly()
    {
        const QDateTime stored(now.date(), QTime(7, 5, 42), newYork);
        UserDefaults::bedtimeReminderTime.set(secondsSince1970(stored));
        UserDefaults::bedtimeReminderDays.set({"Monday"});
        UserDefaults::isBedtimeReminderActive.set(true);
        m_center->setAuthorizationStatus(AuthorizationStatus::Authorized);

        const auto screen = makeScreen();
        screen->loadConfiguration();
        const QList<NotificationRequest> requests = m_center->pending();

        QCOMPARE(screen->selectedTimeText(), "7:05 AM");
        QCOMPARE(identifiers(requests), QStringList({"Monday"}));
        QCOMPARE(requests[0].trigger, (CalendarTrigger{2, 7, 5, 0, true}));
    }

    void timeChangeWhileOnReplacesTheSevenRequests()
    {
        UserDefaults::bedtimeReminderDays.set({"Monday", "Wednesday"});
        UserDefaults::isBedtimeReminderActive.set(true);
        m_center->setAuthorizationStatus(AuthorizationStatus::Authorized);
        const auto screen = makeScreen();
        screen->loadConfiguration();
        addUnrelatedRequest();
        // A day no longer chosen whose request is still pending.
        m_center->add(BedtimeReminderRequest::make(Day::Sunday, now, newYork, "en-US"));

        // Loading has put Monday and Wednesday ahead of Other. That they stand behind it
        // afterwards shows that the old requests were removed and new ones added, and Sunday's,
        // which no chosen day replaces, is gone too.
        screen->setSelectedTime(23, 15);
        const QList<NotificationRequest> requests = m_center->pending();

        QCOMPARE(identifiers(requests), QStringList({"Other", "Monday", "Wednesday"}));
        QCOMPARE(requests[1].trigger, (CalendarTrigger{2, 23, 15, 0, true}));
        QCOMPARE(UserDefaults::bedtimeReminderTime(), secondsSince1970(QDateTime(now.date(), QTime(23, 15), newYork)));
    }

    // New York moves its clocks from 2:00 to 3:00 on 8 March 2026. A picked
    // time of day always takes effect: one the stored date skips goes on the
    // first date from today that has it.
    void pickedTimeInTheClockChangeGap_data()
    {
        QTest::addColumn<QDateTime>("today");
        QTest::addColumn<QTime>("picked");
        QTest::addColumn<QDateTime>("selected");

        const QDate change(2026, 3, 8);
        // The test stores 22:00 on 8 March in each row, so the rows vary today and the picked
        // time. 2:30 doesn't exist on 8 March but does on 13 March, so the time moves there.
        QTest::newRow("skipped on the stored date: today")
            << now << QTime(2, 30) << QDateTime(now.date(), QTime(2, 30), newYork);
        QTest::newRow("skipped today too: tomorrow") << QDateTime(change, QTime(10, 0), newYork) << QTime(2, 30)
                                                     << QDateTime(change.addDays(1), QTime(2, 30), newYork);
        // 3:30 lies past the gap, so the stored date is kept although it is five days before
        // today.
        QTest::newRow("a time the stored date has stays on it")
            << now << QTime(3, 30) << QDateTime(change, QTime(3, 30), newYork);
    }

    void pickedTimeInTheClockChangeGap()
    {
        QFETCH(QDateTime, today);
        QFETCH(QTime, picked);
        QFETCH(QDateTime, selected);
        UserDefaults::bedtimeReminderTime.set(secondsSince1970(QDateTime(QDate(2026, 3, 8), QTime(22, 0), newYork)));
        UserDefaults::bedtimeReminderDays.set({"Monday"});
        UserDefaults::isBedtimeReminderActive.set(true);
        m_center->setAuthorizationStatus(AuthorizationStatus::Authorized);
        const auto screen = makeScreen(QLocale(QLocale::English, QLocale::UnitedStates), today);
        screen->loadConfiguration();

        screen->setSelectedTime(picked.hour(), picked.minute());

        QCOMPARE(screen->selectedTimeAsDate(), selected);
        QCOMPARE(UserDefaults::bedtimeReminderTime(), secondsSince1970(selected));
        // The date only carries the time of day: the trigger follows the chosen Monday, weekday 2,
        // although 8 March is a Sunday.
        QCOMPARE(m_center->pending().constFirst().trigger,
                 (CalendarTrigger{2, picked.hour(), picked.minute(), 0, true}));
    }

    // What the switch does under each permission status.
    void switchUnderEachStatus_data()
    {
        // consent is the prepared answer to the permission question, consentRequests how often it
        // is to be asked, and pending the requests left at the end.
        QTest::addColumn<AuthorizationStatus>("status");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<std::optional<bool>>("consent");
        QTest::addColumn<bool>("isActive");
        QTest::addColumn<bool>("isShowingAlert");
        QTest::addColumn<int>("consentRequests");
        QTest::addColumn<QStringList>("pending");

        using S = AuthorizationStatus;
        const std::optional<bool> none;
        const QStringList untouched{"Other", "Monday"};
        QTest::newRow("authorized, on") << S::Authorized << true << none << true << false << 0
                                        << QStringList{"Other", "Monday"};
        // Switching off under full permission clears everything pending, Other included, while the
        // denied, not determined and ephemeral rows leave the list alone.
        QTest::newRow("authorized, off") << S::Authorized << false << none << false << false << 0 << QStringList{};
        QTest::newRow("denied, on") << S::Denied << true << none << false << true << 0 << QStringList{"Other"};
        QTest::newRow("denied, off") << S::Denied << false << none << false << false << 0 << untouched;
        QTest::newRow("not determined, on, allowed")
            << S::NotDetermined << true << std::optional(true) << true << false << 1 << QStringList{"Other", "Monday"};
        QTest::newRow("not determined, on, refused")
            << S::NotDetermined << true << std::optional(false) << false << false << 1 << QStringList{"Other"};
        // A granting answer is prepared but must not be used: switching off asks nothing.
        QTest::newRow("not determined, off")
            << S::NotDetermined << false << std::optional(true) << false << false << 0 << untouched;
        // The switch stays on here, yet no request for Monday is added.
        QTest::newRow("provisional, on") << S::Provisional << true << none << true << false << 0
                                         << QStringList{"Other"};
        QTest::newRow("ephemeral, off") << S::Ephemeral << false << none << false << false << 0 << untouched;
    }

    void switchUnderEachStatus()
    {
        QFETCH(AuthorizationStatus, status);
        QFETCH(bool, switchOn);
        QFETCH(std::optional<bool>, consent);
        QFETCH(bool, isActive);
        QFETCH(bool, isShowingAlert);
        QFETCH(int, consentRequests);
        QFETCH(QStringList, pending);

        // Monday chosen; while on (before switching off) its request is pending.
        UserDefaults::bedtimeReminderDays.set({"Monday"});
        // Starts from the opposite position, so that setIsActive() makes a real change.
        UserDefaults::isBedtimeReminderActive.set(!switchOn);
        addUnrelatedRequest();
        m_center->setAuthorizationStatus(status);
        m_center->consent = consent;
        const auto screen = makeScreen();
        screen->loadConfiguration();
        m_center->settle();

        screen->setIsActive(switchOn);
        m_center->settle();

        QCOMPARE(screen->isActive(), isActive);
        QCOMPARE(UserDefaults::isBedtimeReminderActive(), isActive);
        QCOMPARE(screen->isShowingNotificationsAreDisabledAlert(), isShowingAlert);
        QCOMPARE(m_center->consentRequests, consentRequests);
        QCOMPARE(identifiers(m_center->pending()), pending);
    }

    void answerAfterTheScreenHasGoneWritesTheStoredSwitch()
    {
        m_center->setAuthorizationStatus(AuthorizationStatus::Denied);
        auto screen = makeScreen();
        screen->loadConfiguration();
        screen->setIsActive(true);
        // The screen goes while the answer about the permission is still open. The stored switch
        // must still end up off, so handling that answer can't depend on the screen being alive.
        screen.reset();
        m_center->settle();

        QVERIFY(!UserDefaults::isBedtimeReminderActive());
    }

    void bodyFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("word");

        QTest::newRow("en-US") << QLocale(QLocale::English, QLocale::UnitedStates) << "en-US"
                               << "favorite";
        QTest::newRow("en-GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en-GB"
                               << "favourite";
        // German gets the English body too, with the British spelling.
        QTest::newRow("de-DE") << QLocale(QLocale::German, QLocale::Germany) << "de-DE"
                               << "favourite";
    }

    void bodyFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, identifier);
        QFETCH(QString, word);

        QCOMPARE(BedtimeReminderRequest::localeIdentifier(locale), identifier);
        QCOMPARE(BedtimeReminderRequest::body(identifier),
                 QString("It's time to go to bed. Play your %1 sounds and get some well-deserved sleep.").arg(word));
    }
};

// Starts a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(BedtimeReminderTest)
#include "tst_bedtimereminder.moc"
