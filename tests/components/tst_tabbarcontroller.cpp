/*
 * Checks the tab names and the controller that holds the selected tab, the Profile badge and the
 * marks on tabs. Delayed changes run on a ManualViewClock, whose time moves when a test calls
 * advance, so delays can be checked exactly and without waiting. One test uses the system clock
 * instead, to check that work is dropped along with its context object.
 */
#include "ManualViewClock.h"

#include "components/Tab.h"
#include "components/TabBarController.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestTabBarController : public QObject
{
    Q_OBJECT

private slots:
    void tabFromRawValue_data();
    void tabFromRawValue();
    void tabsListInTheBarsOrderAndHashAsTheirRawValue();
    void selectTabShowsProfileAtOnceAndTheTabAfterTheDelay();
    void selectTabDoesNothingLaterOnceTheControllerHasGone();
    void wallClockDropsWorkWhoseContextHasGone();
    void profileBadge_data();
    void profileBadge();
    void indicationIsKeptPerTab();
};

// Only the exact text matches: case counts and blanks aren't trimmed.
void TestTabBarController::tabFromRawValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tab"); // -1: none

    QTest::newRow("Sounds") << "Sounds" << int(Tab::sounds);
    QTest::newRow("Mixes") << "Mixes" << int(Tab::mixes);
    QTest::newRow("Profile") << "Profile" << int(Tab::profile);
    QTest::newRow("lower case") << "sounds" << -1;
    QTest::newRow("upper case") << "PROFILE" << -1;
    QTest::newRow("blank around") << " Mixes" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestTabBarController::tabFromRawValue()
{
    QFETCH(QString, text);
    QFETCH(int, tab);
    const std::optional<Tab> parsed = tabWithRawValue(text);
    QCOMPARE(parsed ? int(*parsed) : -1, tab);
    // A text that was parsed must come back unchanged from rawValue.
    if (parsed)
        QCOMPARE(rawValue(*parsed), text);
}

void TestTabBarController::tabsListInTheBarsOrderAndHashAsTheirRawValue()
{
    QCOMPARE(allTabs.size(), size_t(3));
    QCOMPARE(allTabs[0], Tab::sounds);
    QCOMPARE(allTabs[1], Tab::mixes);
    QCOMPARE(allTabs[2], Tab::profile);
    QCOMPARE(iconName(Tab::sounds), QStringLiteral("music.note"));
    QCOMPARE(iconName(Tab::mixes), QStringLiteral("record.vinyl"));
    QCOMPARE(iconName(Tab::profile), QStringLiteral("profile"));
    // The seed has to be passed on too, or the two hashes would differ for a seed such as 7.
    for (Tab tab : allTabs)
        QCOMPARE(qHash(tab, 7), qHash(rawValue(tab), 7));
    QHash<Tab, int> byTab{{Tab::sounds, 1}, {Tab::profile, 3}};
    QCOMPARE(byTab.value(Tab::profile), 3);
    QVERIFY(!byTab.contains(Tab::mixes));
}

void TestTabBarController::selectTabShowsProfileAtOnceAndTheTabAfterTheDelay()
{
    ManualViewClock clock;
    TabBarController controller(&clock);
    QCOMPARE(controller.selectedTab(), Tab::sounds);
    QSignalSpy changed(&controller, &TabBarController::selectedTabChanged);

    // Sounds is selected already, yet the call still goes to Profile first and comes back after
    // the delay.
    controller.selectTab(Tab::sounds, 0.1);
    QCOMPARE(controller.selectedTab(), Tab::profile);
    // Just short of the 0.1 delay, so nothing may have changed; the next 0.001 makes it due.
    clock.advance(0.099);
    QCOMPARE(controller.selectedTab(), Tab::profile);
    clock.advance(0.001);
    QCOMPARE(controller.selectedTab(), Tab::sounds);
    // One signal for going to Profile and one for coming back.
    QCOMPARE(changed.size(), 2);

    // Nothing cancels a scheduled change: two calls make two.
    controller.selectTab(Tab::mixes, 0.2);
    controller.selectTab(Tab::sounds, 0.1);
    // The second call is due first, at 0.1, and selects Sounds. The first one follows at 0.2 and
    // has the last word.
    clock.advance(0.1);
    QCOMPARE(controller.selectedTab(), Tab::sounds);
    clock.advance(0.1);
    QCOMPARE(controller.selectedTab(), Tab::mixes);
}

void TestTabBarController::selectTabDoesNothingLaterOnceTheControllerHasGone()
{
    ManualViewClock clock;
    auto controller = std::make_unique<TabBarController>(&clock);
    controller->selectTab(Tab::sounds, 0.1);
    // Shows that a change really was waiting, so that the zero further down means something.
    QCOMPARE(clock.pendingCount(), size_t(1));
    controller.reset();
    // Goes well past the delay: the waiting work must vanish without touching the destroyed
    // controller.
    clock.advance(1.0);
    QCOMPARE(clock.pendingCount(), size_t(0));
}

void TestTabBarController::wallClockDropsWorkWhoseContextHasGone()
{
    auto gone = std::make_unique<QObject>();
    QObject kept;
    bool ranForGone = false;
    bool ranForKept = false;
    // Even with a delay of 0 the work waits for the event loop, which leaves time to destroy its
    // context below.
    ViewClock::system().callAfter(0, gone.get(), [&] { ranForGone = true; });
    ViewClock::system().callAfter(0, &kept, [&] { ranForKept = true; });
    gone.reset();
    // Work due at the same time runs in the order it was asked for.
    QTRY_VERIFY(ranForKept);
    // The work for kept was asked for second, so once it has run, the turn of the other has passed
    // and no further wait is needed.
    QVERIFY(!ranForGone);
}

// The badge appears from a count of 4 and goes for good once it has been shown. It is a mark and
// not a tally: a count of 40 still gives 1.
void TestTabBarController::profileBadge_data()
{
    QTest::addColumn<bool>("didShow");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("badge");

    QTest::newRow("count 0") << false << qint64(0) << 0;
    QTest::newRow("count 3") << false << qint64(3) << 0;
    QTest::newRow("count 4") << false << qint64(4) << 1;
    QTest::newRow("count 40") << false << qint64(40) << 1;
    QTest::newRow("shown, count 4") << true << qint64(4) << 0;
    QTest::newRow("shown, count 40") << true << qint64(40) << 0;
}

void TestTabBarController::profileBadge()
{
    QFETCH(bool, didShow);
    QFETCH(qint64, count);
    QFETCH(int, badge);
    QCOMPARE(TabBarController::profileBadgeCount(didShow, count), badge);
    const TabBarController controller;
    // The same rule through an instance, with the count as a double, the form in which QML hands
    // over numbers.
    QCOMPARE(controller.profileBadgeCount(didShow, double(count)), badge);
}

void TestTabBarController::indicationIsKeptPerTab()
{
    TabBarController controller;
    QSignalSpy changed(&controller, &TabBarController::indicationsChanged);
    const QUrl firefly(QStringLiteral("qrc:/Lunavendrel/Components/FireflyAnimation.qml"));
    controller.setIndication(TabForQml::Sounds, firefly);
    // Setting the same mark again changes nothing and so must not signal.
    controller.setIndication(TabForQml::Sounds, firefly);
    QCOMPARE(changed.size(), 1);
    // Marks are keyed by the tab's raw text, and tabs without one have no entry.
    QCOMPARE(controller.indications().keys(), QStringList{QStringLiteral("Sounds")});
    QCOMPARE(controller.indications().value(QStringLiteral("Sounds")).toUrl(), firefly);
    // Switching tabs keeps the mark.
    controller.setSelectedTab(Tab::mixes);
    QCOMPARE(controller.indications().size(), 1);
}

QTEST_GUILESS_MAIN(TestTabBarController)
#include "tst_tabbarcontroller.moc"
