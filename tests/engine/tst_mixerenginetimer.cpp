/*
 * Checks a mixer engine's sleep timer by ticking it by hand, so that seconds pass without waiting
 * and the clock and time zone can be faked. A test selects a timer record, calls tick for each
 * second, and reads back the time left, the output level, the play state and the selection. The
 * ending of a countdown is checked too: one tick after zero it deselects the timer, restores the
 * level and runs the timer's action. The "Close App" action ends its process, so the executable
 * also has a second role: started with a certain environment variable, it runs that one scenario
 * as a child and the parent inspects what it left on disk.
 */
#include "EngineFixture.h"

#include "engine/AppExit.h"
#include "library/DataModel.h"
#include "library/SleepTimer.h"
#include "platform/files/DataLocations.h"
#include "platform/settings/SettingsStore.h"
#include "platform/store/ObjectContext.h"
#include "platform/store/PersistentContainer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// Fields of a timer record, with defaults for a five-second countdown without fade that stops the
// sounds. Tests use designated initializers, so a call names just what matters to it; the order of
// the members here is the order the initializers must follow.
struct TimerFields
{
    QString type = QStringLiteral("Countdown");
    double duration = 5;
    float fadeOut = 0;
    QString action = QStringLiteral("Stop Sounds");
    std::optional<QDateTime> date{};
};

// Inserts the record into the given context but does not save it. The close-app child depends on
// that: its timer must still be pending when the countdown ends.
SleepTimer *makeTimer(ObjectContext *context, const TimerFields &fields)
{
    auto *timer = context->insertNew<SleepTimer>();
    timer->setName(QStringLiteral("Bedtime"));
    timer->setTimerType(fields.type);
    timer->setDurationInSeconds(fields.duration);
    timer->setFadeOutDurationInSeconds(fields.fadeOut);
    timer->setTimerAction(fields.action);
    timer->setTimerDate(fields.date);
    return timer;
}

// One tick, then whatever it queued on the main thread.
void tick(MixerEngine &engine)
{
    // The posted events are delivered directly instead of by running the event loop, so the
    // engine's own interval timer gets no chance to add a tick between two calls.
    engine.updateCountdown();
    QCoreApplication::sendPostedEvents();
}

// Its presence selects the child role in main, and its value is the data root that parent and
// child share.
constexpr auto closeAppChildVariable = "LUNAVENDREL_CLOSE_APP_CHILD_ROOT";

} // namespace

// Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row of that
// table, so the two must be renamed together.
class TestMixerEngineTimer : public QObject
{
    Q_OBJECT

private slots:
    void countdownShowsEachSecondAndEndsOneTickLater();
    void fadeLowersTheLevelPerTick_data();
    void fadeLowersTheLevelPerTick();
    void deselectingDuringTheFadeRestoresTheLevel();
    void reassigningTheSameTimerChangesNothing();
    void switchingTimersStartsTheNewCountdown_data();
    void switchingTimersStartsTheNewCountdown();
    void clockTimerCountsToItsTimeOfDay_data();
    void clockTimerCountsToItsTimeOfDay();
    void clockTimerEndsBelowZeroShownAsZero();
    void timeLeftThatIsNotANumberEndsOnTheNextTick();
    void formattedTime_data();
    void formattedTime();
    void fadeIsHeardThenTheMixPauses();
    void closeAppWritesOutAndExitsCleanly();
};

void TestMixerEngineTimer::countdownShowsEachSecondAndEndsOneTickLater()
{
    EngineFixture fixture;
    int closed = 0;
    // Counts requests to close the app; a "Stop Sounds" timer must leave the count at zero.
    const auto engine = fixture.makeEngine({.closeApp = [&] { ++closed; }});
    toggleAndWait(*engine, fixture.addSound("rain", "sound"), 0.5f);
    SleepTimer *timer = makeTimer(fixture.context(), {.duration = 5});

    engine->setSelectedTimer(timer);
    QVERIFY(engine->timer()->isActive());
    QCOMPARE(engine->timeLeftInSeconds(), 5.0);
    // Five ticks take 5 down to 0, and at 0 the timer is still selected and the mix still plays.
    // The last second is therefore shown as 00:00:00 before the countdown ends.
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        tick(*engine);
        shown.append(MixerEngine::formattedTime(engine->timeLeftInSeconds()));
        QCOMPARE(engine->selectedTimer(), timer);
        QVERIFY(engine->isPlaying());
    }
    QCOMPARE(shown, (QStringList{"00:00:04", "00:00:03", "00:00:02", "00:00:01", "00:00:00"}));

    // The sixth tick finds no time left and ends the countdown.
    tick(*engine);
    QCOMPARE(engine->selectedTimer(), nullptr);
    QVERIFY(!engine->timer()->isActive());
    QCOMPARE(engine->timeLeftInSeconds(), 0.0);
    // The level is back at full once the mix is paused, so that the next start is not silent.
    QCOMPARE(engine->mixer()->outputVolume(), 1.0f);
    QVERIFY(!engine->isPlaying());
    QVERIFY(!engine->engine().isRunning());
    // Stopping pauses the mix but keeps its selection, so the user can resume the same sounds.
    QCOMPARE(engine->selectedSounds().size(), size_t(1));
    QCOMPARE(closed, 0);
}

void TestMixerEngineTimer::fadeLowersTheLevelPerTick_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<float>("fadeOut");
    // Expected level after each tick. A tick that leaves at most fadeOut seconds takes 1/fadeOut
    // off the level, down to 0. With 5 s and fade 2, the third tick leaves 2 s and gives 0.5, the
    // fourth gives 0, and the fifth stays there.
    QTest::addColumn<QList<float>>("levels");

    QTest::newRow("5 s, fade 2") << 5.0 << 2.0f << QList<float>{1, 1, 0.5f, 0, 0};
    QTest::newRow("12 s, fade 10") << 12.0 << 10.0f
                                   << QList<float>{1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0, 0};
    // Both ticks fall within the fade and take off a quarter each, so the countdown ends at 0.5
    // without having reached silence.
    QTest::newRow("fade longer than the countdown") << 2.0 << 4.0f << QList<float>{0.75f, 0.5f};
    QTest::newRow("no fade") << 3.0 << 0.0f << QList<float>{1, 1, 1};
    // A negative length counts as no fade; dividing by it would raise the level instead.
    QTest::newRow("negative fade") << 3.0 << -2.0f << QList<float>{1, 1, 1};
}

void TestMixerEngineTimer::fadeLowersTheLevelPerTick()
{
    QFETCH(double, duration);
    QFETCH(float, fadeOut);
    QFETCH(QList<float>, levels);

    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    engine->setSelectedTimer(makeTimer(fixture.context(), {.duration = duration, .fadeOut = fadeOut}));
    for (int i = 0; i < levels.size(); ++i) {
        tick(*engine);
        const float level = engine->mixer()->outputVolume();
        // Steps such as 0.1 have no exact binary form, so the levels are compared with a small
        // tolerance.
        QVERIFY2(std::abs(level - levels[i]) < 1e-5f,
                 qPrintable(QStringLiteral("tick %1: level %2, expected %3").arg(i + 1).arg(level).arg(levels[i])));
    }
    // Each row lists as many levels as the countdown has seconds, so this further tick is the one
    // that ends it.
    tick(*engine);
    QCOMPARE(engine->selectedTimer(), nullptr);
    QCOMPARE(engine->mixer()->outputVolume(), 1.0f);
}

void TestMixerEngineTimer::deselectingDuringTheFadeRestoresTheLevel()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    // The fade covers the whole countdown: the first tick leaves 3 s at 0.75, the second 2 s at
    // 0.5.
    engine->setSelectedTimer(makeTimer(fixture.context(), {.duration = 4, .fadeOut = 4}));
    tick(*engine);
    tick(*engine);
    QCOMPARE(engine->mixer()->outputVolume(), 0.5f);

    engine->setSelectedTimer(nullptr);
    QCOMPARE(engine->mixer()->outputVolume(), 1.0f);
    QVERIFY(!engine->timer()->isActive());
    // Deselecting stops the ticking but leaves the time where it stood, and it does not pause the
    // mix as a countdown that ran out would.
    QCOMPARE(engine->timeLeftInSeconds(), 2.0);
    QVERIFY(engine->isPlaying());

    // A timer chosen afterwards starts afresh.
    engine->setSelectedTimer(makeTimer(fixture.context(), {.duration = 9}));
    QCOMPARE(engine->timeLeftInSeconds(), 9.0);
}

void TestMixerEngineTimer::reassigningTheSameTimerChangesNothing()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    // With a fade of 9 s the first tick already lowers the level. After two ticks it is about 0.78
    // with 8 s left, so a restart would show in both values.
    SleepTimer *timer = makeTimer(fixture.context(), {.duration = 10, .fadeOut = 9});
    engine->setSelectedTimer(timer);
    tick(*engine);
    tick(*engine);
    // The spies are attached after the first selection, so they count just what the second
    // assignment emits.
    QSignalSpy timerSpy(engine.get(), &MixerEngine::timerChanged);
    QSignalSpy selection(engine.get(), &MixerEngine::selectedTimerChanged);
    const float level = engine->mixer()->outputVolume();

    engine->setSelectedTimer(timer);

    QCOMPARE(engine->timeLeftInSeconds(), 8.0);
    QVERIFY(engine->timer()->isActive());
    QCOMPARE(engine->mixer()->outputVolume(), level);
    QCOMPARE(timerSpy.count(), 0);
    QCOMPARE(selection.count(), 0);
}

// A newly chosen timer, of either type, counts its own time from the start
// at full level, with its own fade and action; the old countdown is gone.
void TestMixerEngineTimer::switchingTimersStartsTheNewCountdown_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("timeLeft");

    // The countdown row takes its time from the duration of 3 s. The clock row ignores that
    // duration and counts the 180 s from 22:00 to 22:03.
    QTest::newRow("countdown") << "Countdown" << 3;
    QTest::newRow("clock") << "Clock" << 180;
}

void TestMixerEngineTimer::switchingTimersStartsTheNewCountdown()
{
    QFETCH(QString, type);
    QFETCH(int, timeLeft);
    EngineFixture fixture;
    int closed = 0;
    // A whole minute, because a clock timer heeds just the hour and minute of its date; with
    // seconds here the time left would not be exactly 180.
    const QDateTime now(QDate(2026, 5, 12), QTime(22, 0), QTimeZone::utc());
    const auto engine = fixture.makeEngine({.now = [&] { return now; }, .closeApp = [&] { ++closed; }});
    // The old timer's fade starts with its first tick, so the level is below full when the timers
    // are switched and its reset can be seen.
    engine->setSelectedTimer(makeTimer(fixture.context(), {.duration = 100, .fadeOut = 99}));
    tick(*engine);
    tick(*engine);
    QVERIFY(engine->mixer()->outputVolume() < 1.0f);

    engine->setSelectedTimer(makeTimer(
        fixture.context(),
        {.type = type, .duration = 3, .fadeOut = 2, .action = QStringLiteral("Close App"), .date = now.addSecs(180)}));
    QCOMPARE(engine->timeLeftInSeconds(), double(timeLeft));
    QCOMPARE(engine->mixer()->outputVolume(), 1.0f);
    QVERIFY(engine->timer()->isActive());
    // These ticks bring the time to exactly 0, with the new timer's two-second fade complete. The
    // action must still wait for the tick after that.
    for (int i = 0; i < timeLeft; ++i)
        tick(*engine);
    QCOMPARE(engine->timeLeftInSeconds(), 0.0);
    QCOMPARE(engine->mixer()->outputVolume(), 0.0f);
    QCOMPARE(closed, 0);
    tick(*engine);
    QCOMPARE(closed, 1);
}

void TestMixerEngineTimer::clockTimerCountsToItsTimeOfDay_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QTime>("timeOfDay");
    QTest::addColumn<double>("timeLeft");

    const QTimeZone utc = QTimeZone::utc();
    const QDateTime afternoon(QDate(2026, 5, 12), QTime(14, 30, 25, 500), utc);
    // From 14:30:25.5 to 14:45 are 14 minutes and 34.5 seconds, or 874.5 s; fractions of a second
    // are kept.
    QTest::newRow("later today") << "UTC" << afternoon << QTime(14, 45) << 14 * 60 + 34.5;
    // 14:30 began 25.5 s ago, so its next occurrence is a day later less those 25.5 s.
    QTest::newRow("the current minute: tomorrow") << "UTC" << afternoon << QTime(14, 30) << 86400 - 25.5;
    // The next 09:00 is 18 hours, 29 minutes and 34.5 seconds away.
    QTest::newRow("earlier today: tomorrow") << "UTC" << afternoon << QTime(9, 0) << 66574.5;

    const QTimeZone berlin("Europe/Berlin");
    // 23:00 CET to 07:00 CEST is seven hours; to 07:00 CET after the
    // change back, nine.
    QTest::newRow("across the change to summer time")
        << "Europe/Berlin" << QDateTime(QDate(2026, 3, 28), QTime(23, 0), berlin) << QTime(7, 0) << 7 * 3600.0;
    QTest::newRow("across the change to winter time")
        << "Europe/Berlin" << QDateTime(QDate(2026, 10, 24), QTime(23, 0), berlin) << QTime(7, 0) << 9 * 3600.0;
    // 02:30 does not exist on 29 March 2026 in Berlin: the first valid time
    // after it is 03:00 CEST, one hour after 01:00 CET.
    QTest::newRow("in the skipped hour") << "Europe/Berlin" << QDateTime(QDate(2026, 3, 29), QTime(1, 0), berlin)
                                         << QTime(2, 30) << 3600.0;
    // 02:30 comes twice that night. The first one, still in summer time, is 90 minutes after
    // 01:00; the second would give 9000 s.
    QTest::newRow("in the repeated hour")
        << "Europe/Berlin" << QDateTime(QDate(2026, 10, 25), QTime(1, 0), berlin) << QTime(2, 30) << 5400.0;
}

void TestMixerEngineTimer::clockTimerCountsToItsTimeOfDay()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, now);
    QFETCH(QTime, timeOfDay);
    QFETCH(double, timeLeft);

    const QTimeZone timeZone(zone.toUtf8());
    // Fails here if the system's zone data lacks the name, rather than later with a puzzling time
    // left.
    QVERIFY(timeZone.isValid());
    EngineFixture fixture;
    const auto engine = fixture.makeEngine({.now = [now] { return now; }, .timeZone = [timeZone] { return timeZone; }});
    // The timer's date is some other day: only its hour and minute count.
    const QDateTime date(QDate(2024, 1, 5), timeOfDay, timeZone);
    engine->setSelectedTimer(makeTimer(fixture.context(), {.type = QStringLiteral("Clock"), .date = date}));
    // No tick is needed: the time left is worked out when the timer is selected.
    QCOMPARE(engine->timeLeftInSeconds(), timeLeft);
}

void TestMixerEngineTimer::clockTimerEndsBelowZeroShownAsZero()
{
    const QTimeZone utc = QTimeZone::utc();
    // Three quarters of a second before 23:00, so that one tick overshoots the target.
    const QDateTime now(QDate(2026, 5, 12), QTime(22, 59, 59, 250), utc);
    EngineFixture fixture;
    const auto engine = fixture.makeEngine({.now = [now] { return now; }, .timeZone = [utc] { return utc; }});
    engine->setSelectedTimer(makeTimer(
        fixture.context(), {.type = QStringLiteral("Clock"), .date = QDateTime(now.date(), QTime(23, 0), utc)}));
    QCOMPARE(engine->timeLeftInSeconds(), 0.75);
    tick(*engine);
    // The time left is not clamped; formattedTime hides the negative rest, and the timer stays
    // selected until the next tick, as it does at exactly zero.
    QCOMPARE(engine->timeLeftInSeconds(), -0.25);
    QCOMPARE(MixerEngine::formattedTime(engine->timeLeftInSeconds()), QStringLiteral("00:00:00"));
    QVERIFY(engine->selectedTimer());
    tick(*engine);
    QCOMPARE(engine->selectedTimer(), nullptr);
}

void TestMixerEngineTimer::timeLeftThatIsNotANumberEndsOnTheNextTick()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    // Comparisons with NaN are false, so an end condition that merely asks whether the time has
    // fallen to zero would never be met and the countdown would run on.
    engine->setSelectedTimer(makeTimer(fixture.context(), {.duration = std::nan("")}));
    tick(*engine);
    QCOMPARE(engine->selectedTimer(), nullptr);
    QVERIFY(!engine->isPlaying());
}

void TestMixerEngineTimer::formattedTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "00:00:00";
    QTest::newRow("one of each") << 3661.0 << "01:01:01";
    QTest::newRow("fraction truncated") << 59.9 << "00:00:59";
    // Truncation is towards zero, and no minus sign may remain.
    QTest::newRow("just under zero") << -0.5 << "00:00:00";
    QTest::newRow("almost minus one") << -0.999 << "00:00:00";
    // Hours neither wrap at 24 nor stop at two digits: 360000 / 3600 is 100.
    QTest::newRow("100 hours") << 360000.0 << "100:00:00";
    QTest::newRow("not a number") << std::nan("") << "00:00:00";
    QTest::newRow("infinity") << double(INFINITY) << "00:00:00";
    QTest::newRow("minus infinity") << -double(INFINITY) << "00:00:00";
    QTest::newRow("1e30") << 1e30 << "00:00:00";
    // One more than the largest signed 64-bit integer. Converting such a double to that type is
    // undefined in C++, so the range must be checked before the cast.
    QTest::newRow("2^63") << 9223372036854775808.0 << "00:00:00";
    // The first double below the smallest signed 64-bit integer, the matching limit on the
    // negative side.
    QTest::newRow("below -2^63") << -9223372036854777856.0 << "00:00:00";
    // Still fits into 64 bits, so it is formatted: 9e18 / 3600 is 2.5e15 hours.
    QTest::newRow("largest whole hours") << 9e18 << "2500000000000000:00:00";
}

void TestMixerEngineTimer::formattedTime()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(MixerEngine::formattedTime(seconds), text);
}

// The level falls linearly second by second to silence, then the mix pauses.
void TestMixerEngineTimer::fadeIsHeardThenTheMixPauses()
{
    EngineFixture fixture;
    const auto engine = fixture.makeEngine();
    toggleAndWait(*engine, fixture.addSound("rain", "sound"), 1.0f);
    engine->setSelectedTimer(makeTimer(fixture.context(), {.duration = 4, .fadeOut = 4}));

    // Renders the next stretch of output and returns its largest absolute sample, so the fade is
    // measured in the sound itself and not in the mixer's setting.
    auto peak = [&] {
        const auto second = fixture.output()->render(44100);
        float largest = 0;
        for (float sample : second)
            largest = std::max(largest, std::abs(sample));
        return largest;
    };
    // Reference at full level, taken before the first tick. The check below keeps the later
    // divisions away from near silence.
    const float full = peak();
    QVERIFY(full > 0.1f);
    QList<float> heard;
    for (int second = 0; second < 5; ++second) {
        tick(*engine);
        heard.append(peak() / full);
    }
    // Four ticks take off a quarter each. At the fifth the timer has ended and the level is 1
    // again, so the silence there comes from the pause.
    const QList<float> expected{0.75f, 0.5f, 0.25f, 0.0f, 0.0f};
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(std::abs(heard[i] - expected[i]) < 1e-5f,
                 qPrintable(QStringLiteral("second %1: %2 of full level").arg(i + 1).arg(heard[i])));
    QVERIFY(!engine->isPlaying());
    QCOMPARE(engine->mixer()->outputVolume(), 1.0f);
}

// "Close App" ends the process with status 0 after the store's pending changes
// and the settings are on disk, and without a crash in teardown.
void TestMixerEngineTimer::closeAppWritesOutAndExitsCleanly()
{
    QTemporaryDir root;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(closeAppChildVariable, root.path());
    child.setProcessEnvironment(environment);
    // Starts this same executable, which main sends into the child role because of the variable
    // set above.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // The child returns 3 if its event loop comes back, so 0 shows that the close action itself
    // ended the process.
    QCOMPARE(child.exitCode(), 0);

    DataLocations::setRoot(root.path());
    SettingsStore settings(DataLocations::settingsFile());
    QCOMPARE(settings.text("lastWrite"), QStringLiteral("just before the end"));
    // A fresh container reads the store from disk; the timer can only be found there if the child
    // saved it on its way out.
    PersistentContainer container(lunavendrelDataModel().name, lunavendrelDataModel(), DataLocations::storeFile());
    container.loadPersistentStores([](const QString &error) { QVERIFY2(error.isEmpty(), qPrintable(error)); });
    const auto timers = container.viewContext()->fetch<SleepTimer>(SleepTimer::fetchRequest());
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.constFirst()->safeName(), QStringLiteral("Bedtime"));
    DataLocations::setRoot({});
}

// The child of closeAppWritesOutAndExitsCleanly: a "Close App" countdown of
// one second whose timer record is still unsaved when it ends.
static int runCloseAppChild(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    DataLocations::setRoot(qEnvironmentVariable(closeAppChildVariable));
    // Neither the controller nor the engine is deleted here, so both are still alive when the
    // close action ends the process.
    auto *controller = new DataController;
    ObjectContext *context = controller->container()->viewContext();
    // The one place where the child saves its context: without this step running at exit, the
    // timer would be lost.
    AppExit::addWriteOut([context] { context->save(); });

    // Renders offline, so no sound device is needed, and the interval of a day leaves the ticking
    // to the two calls below.
    auto *engine = new MixerEngine({.makeAudioOutput = [] { return std::make_unique<OfflineAudioOutput>(); },
                                    .tickInterval = std::chrono::hours(24)});
    engine->setSelectedTimer(makeTimer(context, {.duration = 1, .action = QStringLiteral("Close App")}));
    SettingsStore::standard().setValue("lastWrite", QStringLiteral("just before the end"));
    // The first call takes the one second down to 0, the second ends the countdown and triggers
    // the close action.
    engine->updateCountdown();
    engine->updateCountdown();
    QCoreApplication::exec();
    return 3;
}

int main(int argc, char **argv)
{
    // Decided before the tests are set up; otherwise the child would run the whole suite and start
    // children of its own.
    if (qEnvironmentVariableIsSet(closeAppChildVariable))
        return runCloseAppChild(argc, argv);
    QCoreApplication application(argc, argv);
    TestMixerEngineTimer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mixerenginetimer.moc"
