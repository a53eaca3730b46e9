/*
 * Drives a root view's state with a manual clock, so the splash delay, the two prompts that follow
 * it and the mixer bar are checked at exact moments without real waiting. A test makes a Launch
 * from the number of earlier opens, writes any further settings, calls make(), and then lets time
 * run through appearAndWait() or the clock. The permission reader counts its calls, which shows
 * whether the state got as far as asking. The prompt tables run both on the bare rule and on the
 * full schedule of five seconds of splash and one more second.
 */
#include "ManualViewClock.h"

#include "app/RootViewState.h"
#include "platform/settings/SettingsStore.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The state only learns whether the permission is notDetermined, so denied and authorized give it
// the same answer.
enum class Permission { notDetermined, denied, authorized };

// A root view's state on a manual clock and its own settings file, with a
// permission that answers on the clock's next turn as the centre would.
struct Launch
{
    // Takes the opens before this one: with 2, the stored count is 2 and countAppOpen() makes it
    // 3.
    explicit Launch(qint64 previousOpens, Permission permission = Permission::notDetermined)
        : settings(directory.filePath(QStringLiteral("settings.json")))
    {
        // With no earlier opens both keys stay unset, which is how a first launch looks to the
        // state.
        if (previousOpens > 0) {
            settings.setValue(QStringLiteral("appOpenCount"), previousOpens);
            settings.setValue(QStringLiteral("isFirstLaunch"), false);
        }
        // The parameter hides the member of the same name, so the member needs this.
        this->permission = permission;
    }

    RootViewState &make()
    {
        RootViewState::Dependencies dependencies;
        dependencies.settings = &settings;
        dependencies.clock = &clock;
        // Counts the questions, not the answers. The permission is read when asked, and the answer
        // goes through the clock, so the completion does not run inside the call that asked for
        // it.
        dependencies.readIsPermissionNotDetermined = [this](QObject *context, std::function<void(bool)> completion) {
            ++permissionReads;
            const bool isNotDetermined = permission == Permission::notDetermined;
            clock.callAfter(0, context, [completion, isNotDetermined] { completion(isNotDetermined); });
        };
        // The state now holds pointers into this Launch and a lambda that captures it, so the
        // Launch must stay where it is and outlive the state.
        state = std::make_unique<RootViewState>(std::move(dependencies));
        return *state;
    }

    // The root view appears, and with it the splash when it is not the first
    // launch; then time runs on.
    void appearAndWait(double seconds)
    {
        // Counting comes first because the splash is looked up only afterwards;
        // hideSplashScreenLater() then starts the delays that advance() runs through.
        state->countAppOpen();
        if (state->isShowingSplashScreen())
            state->hideSplashScreenLater();
        clock.advance(seconds);
    }

    // Declared before settings, whose file path is taken from it during construction.
    QTemporaryDir directory;
    SettingsStore settings;
    ManualViewClock clock;
    Permission permission;
    int permissionReads = 0;
    // Declared last so that it is destroyed first, while the clock and settings it points to still
    // exist.
    std::unique_ptr<RootViewState> state;
};

} // namespace

class TestRootViewState : public QObject
{
    Q_OBJECT

private slots:
    void firstLaunchCountsOneAndShowsNoSplashAndNoPrompt();
    void splashGoesAfterFiveSecondsAndPromptsComeASecondLater();
    void ratePrompt_data();
    void ratePrompt();
    void suggestion_data();
    void suggestion();
    void delayedStepsDoNothingOnceTheStateHasGone();
    void mixerBarFollowsWhetherAnySoundIsSelected();
};

void TestRootViewState::firstLaunchCountsOneAndShowsNoSplashAndNoPrompt()
{
    Launch launch(0);
    RootViewState &state = launch.make();
    QVERIFY(state.isFirstLaunch());
    // Twenty seconds is well past the sixth second, when prompts come on later launches.
    launch.appearAndWait(20);
    QCOMPARE(launch.settings.integer(QStringLiteral("appOpenCount")), std::optional<qint64>(1));
    QVERIFY(!state.isShowingSplashScreen());
    QVERIFY(!state.isShowingRateOurAppSheet());
    QVERIFY(!state.isShowingNotificationSuggestionSheet());
    QCOMPARE(launch.permissionReads, 0);
}

void TestRootViewState::splashGoesAfterFiveSecondsAndPromptsComeASecondLater()
{
    Launch launch(2); // this open is the third: the suggestion is due
    RootViewState &state = launch.make();
    QVERIFY(!state.isFirstLaunch());
    // Attached before the view appears, so it records both changes: the splash showing and the
    // splash going.
    QSignalSpy splash(&state, &RootViewState::isShowingSplashScreenChanged);
    launch.appearAndWait(4.999);
    QVERIFY(state.isShowingSplashScreen());
    QVERIFY(state.isPresentingSplashScreen());
    // This completes five seconds. From here isShowingSplashScreen() is false, while
    // isPresentingSplashScreen() stays true until the sixth second.
    launch.clock.advance(0.001);
    QVERIFY(!state.isShowingSplashScreen());
    QCOMPARE(splash.size(), 2);
    launch.clock.advance(0.999);
    QVERIFY(state.isPresentingSplashScreen());
    QCOMPARE(launch.permissionReads, 0);
    QVERIFY(!state.isShowingNotificationSuggestionSheet());
    // 4.999 + 0.001 + 0.999 + 0.001 makes six seconds: the presentation ends, the permission is
    // read and its answer is handled within this one advance.
    launch.clock.advance(0.001);
    QVERIFY(!state.isPresentingSplashScreen());
    QCOMPARE(launch.permissionReads, 1);
    QVERIFY(state.isShowingNotificationSuggestionSheet());
    // The decision runs once.
    launch.clock.advance(60);
    QCOMPARE(launch.permissionReads, 1);
}

void TestRootViewState::ratePrompt_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("didTapYes");
    QTest::addColumn<bool>("isShown");

    // The other counts in the loop lie beside these, such as 5 and 7 around 6, to show that only
    // the exact count is due.
    const QList<qint64> due{2, 6, 15, 20, 40};
    for (qint64 count : {1, 2, 3, 5, 6, 7, 15, 20, 40, 41}) {
        QTest::addRow("count %lld", count) << count << false << due.contains(count);
        QTest::addRow("count %lld after Yes", count) << count << true << false;
    }
}

void TestRootViewState::ratePrompt()
{
    QFETCH(qint64, count);
    QFETCH(bool, didTapYes);
    QFETCH(bool, isShown);
    QCOMPARE(RootViewState::isRatePromptDue(count, didTapYes), isShown);
    if (count == 1)
        return; // the first launch has no splash and so no prompt schedule

    // One less than the wanted count, since appearing adds one: for 6 the store holds 5. Denied
    // keeps the suggestion out of the way.
    Launch launch(count - 1, Permission::denied);
    if (didTapYes)
        launch.settings.setValue(QStringLiteral("didTapYesToRateApp"), true);
    RootViewState &state = launch.make();
    launch.appearAndWait(6);
    QCOMPARE(state.isShowingRateOurAppSheet(), isShown);
    // While the rate sheet shows, the notification status is not even asked.
    QCOMPARE(launch.permissionReads, isShown ? 0 : 1);
}

void TestRootViewState::suggestion_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("permission");
    // Measured at the moment the prompts run, not when the view appears.
    QTest::addColumn<double>("secondsSinceShown"); // < 0: never shown
    QTest::addColumn<bool>("isShown");

    const int notDetermined = int(Permission::notDetermined);
    QTest::newRow("count 3") << qint64(3) << notDetermined << -1.0 << true;
    // Without a recorded date the suggestion comes at count 3 and not at 4.
    QTest::newRow("count 4, never shown") << qint64(4) << notDetermined << -1.0 << false;
    // 604800 seconds are seven days, and the limit itself counts as due; one second less does not.
    QTest::newRow("604800 s since shown") << qint64(9) << notDetermined << 604800.0 << true;
    QTest::newRow("604799 s since shown") << qint64(9) << notDetermined << 604799.0 << false;
    QTest::newRow("denied at count 3") << qint64(3) << int(Permission::denied) << -1.0 << false;
    QTest::newRow("denied, weeks since shown") << qint64(9) << int(Permission::denied) << 3e6 << false;
    QTest::newRow("authorised at count 3") << qint64(3) << int(Permission::authorized) << -1.0 << false;
    QTest::newRow("rate sheet wins at count 6") << qint64(6) << notDetermined << 3e6 << false;
}

void TestRootViewState::suggestion()
{
    QFETCH(qint64, count);
    QFETCH(int, permission);
    QFETCH(double, secondsSinceShown);
    QFETCH(bool, isShown);

    Launch launch(count - 1, Permission(permission));
    // Prompts run six seconds after appearing, so the date is set back from now + 6. With 604800,
    // exactly 604800 seconds have passed when the rule is checked.
    if (secondsSinceShown >= 0) {
        // The suggestion recorded its date that long before the prompts run.
        launch.settings.setValue(QStringLiteral("lastDateNotificationSuggestionSheetWasShown"),
                                 launch.clock.now() + 6 - secondsSinceShown);
    }
    RootViewState &state = launch.make();
    launch.appearAndWait(6);
    QCOMPARE(state.isShowingNotificationSuggestionSheet(), isShown);
    // Of the counts in the table, 6 is the only one at which the rate prompt is due.
    QCOMPARE(state.isShowingRateOurAppSheet(), count == 6);
}

void TestRootViewState::delayedStepsDoNothingOnceTheStateHasGone()
{
    Launch launch(2);
    // This reference dangles once launch.state is reset, so nothing below may use it after that.
    RootViewState &state = launch.make();
    state.countAppOpen();
    state.hideSplashScreenLater();
    launch.clock.advance(6);
    QCOMPARE(launch.permissionReads, 1);
    // The answer is on its way when the root view goes.
    launch.state.reset();
    launch.clock.advance(1);
    QCOMPARE(launch.clock.pendingCount(), size_t(0));

    Launch during(2);
    during.make();
    during.state->countAppOpen();
    during.state->hideSplashScreenLater();
    during.clock.advance(2);
    // Two seconds in, the splash is still up. The ten seconds that follow pass both the fifth and
    // the sixth, yet no permission is read.
    during.state.reset();
    during.clock.advance(10);
    QCOMPARE(during.permissionReads, 0);
}

void TestRootViewState::mixerBarFollowsWhetherAnySoundIsSelected()
{
    Launch launch(1);
    RootViewState &state = launch.make();
    QSignalSpy changed(&state, &RootViewState::isShowingMixerBarChanged);
    QVERIFY(!state.isShowingMixerBar());
    state.updateMixerBarVisibility(1);
    QVERIFY(state.isShowingMixerBar());
    QCOMPARE(changed.size(), 1);
    // Going from 1 to 2 and back leaves the bar showing, so the signal count stays at 1.
    state.updateMixerBarVisibility(2);
    state.updateMixerBarVisibility(1);
    QVERIFY(state.isShowingMixerBar());
    QCOMPARE(changed.size(), 1);
    state.updateMixerBarVisibility(0);
    QVERIFY(!state.isShowingMixerBar());
    QCOMPARE(changed.size(), 2);
}

QTEST_GUILESS_MAIN(TestRootViewState)
#include "tst_rootviewstate.moc"
