/*
 * Pins down the rules of the sleep timers: the texts made from durations and dates, what is stored
 * for a new timer, what is reported for a chosen one, and how the list and its switches act on the
 * engine. The text and slider cases call free functions with tables of edge values. The others put
 * timers into a fixture's object context, hand that context to TimerListState, or the timers to
 * TimerOptionState rows, and then compare the stored timers with the engine's selected timer,
 * countdown and volume. The engine's countdown is moved by hand with updateCountdown, so the
 * seconds left are exact.
 */
#include "EngineFixture.h"

#include "components/MixpanelManager.h"
#include "library/DataController.h"
#include "platform/console/Console.h"
#include "platform/device/Haptics.h"
#include "platform/files/DataLocations.h"
#include "platform/settings/UserDefaults.h"
#include "timers/FadeDurationLabel.h"
#include "timers/HoursSliderSnap.h"
#include "timers/NewTimer.h"
#include "timers/SelectedTimerEvent.h"
#include "timers/TimerListState.h"
#include "timers/TimerOptionState.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Inserts a timer without saving it, so a case decides for itself whether the context has changes.
// The 600 s length is what the countdown checks below start from.
SleepTimer *addTimer(ObjectContext *context, const QString &name, int minutesAgo,
                     const QString &type = QStringLiteral("Countdown"))
{
    auto *timer = context->insertNew<SleepTimer>();
    timer->setId(name);
    timer->setName(name);
    timer->setTimerType(type);
    timer->setDurationInSeconds(600);
    timer->setFadeOutDurationInSeconds(30);
    // A larger minutesAgo makes an older timer: 30 gives 20:30 UTC, 0 gives 21:00. The fixed base
    // keeps the sort order free of the clock.
    timer->setCreationDate(QDateTime(QDate(2024, 5, 1), QTime(21, 0), Qt::UTC).addSecs(-60 * minutesAgo));
    return timer;
}

QStringList names(const FetchedResultsModel &model)
{
    QStringList names;
    // The cast is unchecked and relies on the model holding nothing but sleep timers. safeName
    // also gives a text for a timer without a name.
    for (ManagedObject *object : model.objects())
        names.append(static_cast<SleepTimer *>(object)->safeName());
    return names;
}

} // namespace

class TimerRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void fadeLabels_data()
    {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << 0.0f << "None";
        QTest::newRow("15") << 15.0f << "15 seconds";
        QTest::newRow("30") << 30.0f << "30 seconds";
        QTest::newRow("60") << 60.0f << "1 minute";
        QTest::newRow("120") << 120.0f << "2 minutes";
        QTest::newRow("300") << 300.0f << "5 minutes";
        QTest::newRow("600") << 600.0f << "10 minutes";
        // Seconds have no singular form, unlike the minute in the row for 60.
        QTest::newRow("1") << 1.0f << "1 seconds";
        // 0.5 rounds to the even 0 yet reads "0 seconds", so "None" belongs to an exact 0 and is
        // decided before rounding.
        QTest::newRow("half a second, to even") << 0.5f << "0 seconds";
        QTest::newRow("1.5 minutes, to even") << 90.0f << "2 minutes";
        // 150 / 60 is 2.5, which goes to the even 2. Rounding half away from zero would give 3
        // here, while 90 / 60 = 1.5 gives 2 either way.
        QTest::newRow("2.5 minutes, to even") << 150.0f << "2 minutes";
    }
    void fadeLabels()
    {
        QFETCH(float, seconds);
        QTEST(fadeDurationLabel(seconds), "label");
    }

    void countdownNames_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("name");
        QTest::newRow("the default five hours") << 18000.0 << "05:00:00";
        QTest::newRow("1 h 30 m") << 5400.0 << "01:30:00";
        // Seconds are cut, not rounded; rounding 59.9 would show 00:01:00.
        QTest::newRow("fraction cut") << 59.9 << "00:00:59";
        // 360000 / 3600 is 100, so the hours field grows to three digits instead of wrapping after
        // a day.
        QTest::newRow("hours not capped") << 360000.0 << "100:00:00";
        QTest::newRow("not a number") << std::nan("") << "00:00:00";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "00:00:00";
        // 1e19 is above the largest signed 64-bit value, about 9.2e18. Converting such a double,
        // an infinity or a NaN to an integer is undefined in C++, so these must be caught before
        // the cast.
        QTest::newRow("beyond 64 bits") << 1e19 << "00:00:00";
    }
    void countdownNames()
    {
        QFETCH(double, duration);
        // The type is left at its default, which is a countdown, so the name comes from the
        // duration.
        NewTimer timer;
        timer.durationInSeconds = duration;
        QTEST(timerName(timer), "name");
    }

    void clockNamesFollowTheLocale()
    {
        NewTimer timer;
        timer.timerType = TimerType::clock;
        // The 17 seconds must not show up in the name, which has hours and minutes alone.
        timer.timerDate = QDateTime(QDate(2024, 5, 1), QTime(22, 30, 17));
        QCOMPARE(timerName(timer, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("22:30"));
        // Just the start is compared, because the space before the day period differs between
        // releases of the locale data.
        QVERIFY(timerName(timer, QLocale(QLocale::English, QLocale::UnitedStates)).startsWith(QStringLiteral("10:30")));
    }

    void createTimer_data()
    {
        QTest::addColumn<bool>("clock");
        QTest::newRow("countdown") << false;
        QTest::newRow("clock") << true;
    }
    // A countdown keeps its length and no date; a clock timer its date and 0.
    void createTimer()
    {
        QFETCH(bool, clock);
        EngineFixture fixture;
        const QDateTime now(QDate(2024, 5, 1), QTime(21, 0), Qt::UTC);
        NewTimer values;
        // Set for both rows, so the countdown row proves that the date is dropped. In the same way
        // the clock row keeps the default duration of 18000 and must still store 0.
        values.timerDate = QDateTime(QDate(2024, 5, 1), QTime(23, 15));
        if (clock) {
            values.timerType = TimerType::clock;
            values.timerAction = TimerAction::closeApp;
            values.fadeOutDurationInSeconds = 0;
        }

        // The leading colons are needed: inside this class the plain name finds the test slot,
        // which hides the free function.
        SleepTimer *timer = ::createTimer(*fixture.context(), values, now);

        // createTimer saves by itself; the caller has nothing left to save.
        QVERIFY(!fixture.context()->hasChanges());
        QCOMPARE(timer->creationDate(), std::optional(now));
        QCOMPARE(timer->timerType(), std::optional(QString(clock ? "Clock" : "Countdown")));
        QCOMPARE(timer->timerAction(), std::optional(QString(clock ? "Close App" : "Stop Sounds")));
        QCOMPARE(timer->fadeOutDurationInSeconds(), clock ? 0.0f : 60.0f);
        QCOMPARE(timer->durationInSeconds(), clock ? 0.0 : 18000.0);
        QCOMPARE(timer->timerDate(), clock ? std::optional(values.timerDate) : std::nullopt);
        QCOMPARE(timer->name(), std::optional(timerName(values)));
        QVERIFY(!timer->isOn());
        // Upper-case hex digits in groups of 8-4-4-4-12, without the braces that QUuid::toString
        // adds by default. Static, so the pattern is built once for both rows.
        static const QRegularExpression uuid(
            QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        QVERIFY2(uuid.match(timer->id().value_or(QString())).hasMatch(), qPrintable(timer->id().value_or(QString())));
    }

    // A failed save is reported and the new timer stays in the context.
    void createAndDeleteReportFailedSaves()
    {
        QTemporaryDir root;
        // The root must be moved before storeFile() is asked for a path and before DataController
        // opens it, or the test would write into the real data folder.
        DataLocations::setRoot(root.path());
        QFile store(DataLocations::storeFile());
        QDir().mkpath(QFileInfo(store).absolutePath());
        // 4096 bytes that are no store sit where the controller looks for one, so the saves below
        // fail.
        QVERIFY(store.open(QIODevice::WriteOnly) && store.write(QByteArray(4096, 'g')) == 4096);
        store.close();
        DataController broken;
        ObjectContext *context = broken.container()->viewContext();
        QString printed;
        // The sink refers to the local string, so the previous one is put back before this
        // function ends.
        const Console::Sink previous = Console::setSink([&](const QString &text) { printed += text; });

        SleepTimer *timer = ::createTimer(*context, NewTimer{}, QDateTime::currentDateTime());
        QCOMPARE(printed.count(QStringLiteral("❌ Error: ")), 1);
        QVERIFY(context->hasChanges());
        QCOMPARE(timer->context(), context);

        TimerListState list;
        list.setManagedObjectContext(context);
        list.deleteTimer(timer);
        // The count is cumulative: one error from creating and one more from deleting.
        QCOMPARE(printed.count(QStringLiteral("❌ Error: ")), 2);
        Console::setSink(previous);
        DataLocations::setRoot({});
    }

    void selectedTimerPayload_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("dateText");
        QTest::newRow("countdown") << "Countdown" << 18000.0 << QDateTime() << "nil";
        // Berlin is on summer time in May, two hours ahead, so 23:30 there is reported as 21:30
        // UTC.
        QTest::newRow("clock, in UTC") << "Clock" << 0.0
                                       << QDateTime(QDate(2024, 5, 1), QTime(23, 30), QTimeZone("Europe/Berlin"))
                                       << "Optional(2024-05-01 21:30:00 +0000)";
        // A null QString marks the unset type in this table; an empty string would be stored as a
        // type.
        QTest::newRow("unset type") << QString() << 90.0 << QDateTime() << "nil";
    }
    void selectedTimerPayload()
    {
        QFETCH(QString, type);
        QFETCH(double, duration);
        QFETCH(QDateTime, date);
        EngineFixture fixture;
        auto *timer = fixture.context()->insertNew<SleepTimer>();
        // Turns the table's null text and invalid date into unset fields, since a test column
        // holds no optional here.
        timer->setTimerType(type.isNull() ? std::nullopt : std::optional(type));
        timer->setDurationInSeconds(duration);
        timer->setFadeOutDurationInSeconds(60);
        timer->setTimerDate(date.isValid() ? std::optional(date) : std::nullopt);

        const QVariantMap properties = selectedTimerProperties(*timer);

        QCOMPARE(properties.size(), 4);
        QTEST(properties.value(QStringLiteral("Date")).toString(), "dateText");
        // The analytics client sends what JSON makes of them: numbers.
        const QJsonObject json = QJsonObject::fromVariantMap(properties);
        // An unset type is still sent, as an empty string, so the event has its four properties in
        // each row.
        QCOMPARE(json.value(QStringLiteral("Type")), QJsonValue(type.isNull() ? QString("") : type));
        // isDouble is false for text, so this catches a duration that was formatted as a string.
        QVERIFY(json.value(QStringLiteral("Duration In Seconds")).isDouble());
        QCOMPARE(json.value(QStringLiteral("Duration In Seconds")).toDouble(), duration);
        QCOMPARE(json.value(QStringLiteral("Fadeout Duration In Seconds")), QJsonValue(60));
    }

    void hoursSliderSnap_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("snapped");
        QTest::newRow("29") << 29.0 << 20.0;
        // The offsets snap to multiples of 20: 30 / 20 is 1.5, which rounds away from zero to 2
        // and gives 40, while 29 / 20 is 1.45 and gives 20. Negative offsets mirror this.
        QTest::newRow("30, half away from zero") << 30.0 << 40.0;
        QTest::newRow("31") << 31.0 << 40.0;
        QTest::newRow("10") << 10.0 << 20.0;
        QTest::newRow("-30, half away from zero") << -30.0 << -40.0;
        QTest::newRow("-29") << -29.0 << -20.0;
        QTest::newRow("0") << 0.0 << 0.0;
    }
    void hoursSliderSnap()
    {
        QFETCH(double, offset);
        QTEST(snappedOffset(offset), "snapped");
    }

    void hoursSliderWidth()
    {
        QCOMPARE(hoursSliderContentWidth(390, 0), 360.0);
        // Against the 360 for 0, a second argument of 3 adds 240, or 80 per unit.
        QCOMPARE(hoursSliderContentWidth(390, 3), 600.0);
    }

    // The list is newest first and shows unsaved inserts and switch changes
    // at once.
    void listIsLiveAndNewestFirst()
    {
        EngineFixture fixture;
        addTimer(fixture.context(), QStringLiteral("old"), 30);
        // "old" is the one timer saved before the list exists. The two that follow stay unsaved
        // and must appear all the same.
        QVERIFY(fixture.context()->save());
        TimerListState list;
        list.setManagedObjectContext(fixture.context());
        // Checks the model's signals against its rows from here on; a breach fails the test.
        QAbstractItemModelTester tester(list.timers(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        SleepTimer *unnamed = addTimer(fixture.context(), QStringLiteral("new"), 0);
        unnamed->setName(std::nullopt);
        // Inserted last but dated between the other two, so it must land in the middle row and not
        // at an end.
        addTimer(fixture.context(), QStringLiteral("middle"), 10);

        QCOMPARE(names(*list.timers()),
                 (QStringList{QStringLiteral("⎯⎯⎯"), QStringLiteral("middle"), QStringLiteral("old")}));

        // No row has the index -1, so the comparison below fails if dataChanged was not sent.
        int changedRow = -1;
        connect(list.timers(), &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex &index) { changedRow = index.row(); });
        auto engine = fixture.makeEngine();
        TimerOptionState option;
        option.setMixerEngine(engine.get());
        option.setTimer(static_cast<SleepTimer *>(list.timers()->objects().at(2)));
        // Setting the row's switch writes to the stored timer, and the list must announce that for
        // row 2, where "old" stands.
        option.setIsOn(true);
        QCOMPARE(changedRow, 2);
        QVERIFY(static_cast<SleepTimer *>(list.timers()->objects().at(2))->isOn());
    }

    void deletion_data()
    {
        QTest::addColumn<bool>("deleteChosen");
        QTest::newRow("the chosen timer") << true;
        QTest::newRow("another timer") << false;
    }
    // Deleting the chosen timer stops its countdown and puts the level back
    // to full; deleting another leaves both alone.
    void deletion()
    {
        QFETCH(bool, deleteChosen);
        EngineFixture fixture;
        auto engine = fixture.makeEngine();
        SleepTimer *chosen = addTimer(fixture.context(), QStringLiteral("A"), 1);
        SleepTimer *other = addTimer(fixture.context(), QStringLiteral("B"), 2);
        // The fade is longer than the 600 s countdown, so the timer is fading from its first tick:
        // with 599 s left of a 700 s fade the volume is already below 1.
        chosen->setFadeOutDurationInSeconds(700);
        TimerListState list;
        list.setManagedObjectContext(fixture.context());
        QAbstractItemModelTester tester(list.timers(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.setProperty("mixerEngine", QVariant::fromValue(engine.get()));
        engine->setSelectedTimer(chosen);
        engine->updateCountdown();
        QVERIFY(engine->mixer()->outputVolume() < 1.0f);

        list.deleteTimer(deleteChosen ? chosen : other);

        QCOMPARE(list.timers()->count(), 1);
        // deleteTimer saves the deletion itself, for either timer.
        QVERIFY(!fixture.context()->hasChanges());
        // Comparing with deleteChosen covers both rows: the selection is gone, the countdown
        // stopped and the volume full exactly when the chosen timer was deleted.
        QCOMPARE(engine->selectedTimer() == nullptr, deleteChosen);
        QCOMPARE(engine->timer()->isActive(), !deleteChosen);
        QCOMPARE(engine->mixer()->outputVolume() == 1.0f, deleteChosen);
    }

    // The switches of two rows, A and B, as a user taps them.
    void switches()
    {
        EngineFixture fixture;
        auto engine = fixture.makeEngine();
        SleepTimer *a = addTimer(fixture.context(), QStringLiteral("A"), 1);
        SleepTimer *b = addTimer(fixture.context(), QStringLiteral("B"), 2);
        TimerOptionState rowA;
        TimerOptionState rowB;
        for (auto [row, timer] : {std::pair{&rowA, a}, std::pair{&rowB, b}}) {
            row->setMixerEngine(engine.get());
            row->setTimer(timer);
        }
        // The recorders start after the setup, so they hold what the taps cause and nothing from
        // before.
        HapticsRecorder haptics;
        AnalyticsRecorder analytics;

        rowA.toggleByTap();
        QCOMPARE(engine->selectedTimer(), a);
        QVERIFY(rowA.isOn() && a->isOn());
        QCOMPARE(engine->timeLeftInSeconds(), 600.0);
        // One tick takes A to 599, so the 600 that B shows later must be its own fresh count and
        // not A's carried on.
        engine->updateCountdown();

        // Tapping B while A is on: B is chosen, A's switch goes off, and B
        // counts its own full time.
        rowB.toggleByTap();
        QCOMPARE(engine->selectedTimer(), b);
        QVERIFY(rowB.isOn() && !rowA.isOn());
        QVERIFY(!a->isOn() && b->isOn());
        QVERIFY(engine->timer()->isActive());
        QCOMPARE(engine->timeLeftInSeconds(), 600.0);

        // Tapping the chosen timer's switch turns it off and clears it; the tap
        // before the flip reassigned it and reported it again.
        rowB.toggleByTap();
        QCOMPARE(engine->selectedTimer(), nullptr);
        QVERIFY(!rowB.isOn() && !b->isOn());
        QVERIFY(!engine->timer()->isActive());

        // One event for each of the three taps, the one that turned B off included.
        QCOMPARE(analytics.events().size(), 3);
        for (const AnalyticsRecorder::Event &event : analytics.events())
            QCOMPARE(event.name, QStringLiteral("Selected Timer"));
        QCOMPARE(analytics.events().at(1).properties, std::optional(selectedTimerProperties(*b)));
        QCOMPARE(haptics.feedback(), QList<Haptics::Feedback>(3, Haptics::Feedback::ImpactLight));
        // The setting outlives this function, so it is turned on again below for the cases that
        // follow.
        UserDefaults::isHapticTouchEnabled.set(false);
        rowA.tap();
        QCOMPARE(haptics.feedback().size(), 3);
        UserDefaults::isHapticTouchEnabled.set(true);
    }

    // Tapping the chosen timer's switch when it shows off reassigns it: the
    // countdown goes on and the event is sent again.
    void tapOnChosenTimerShowingOff()
    {
        EngineFixture fixture;
        auto engine = fixture.makeEngine();
        SleepTimer *a = addTimer(fixture.context(), QStringLiteral("A"), 1);
        AnalyticsRecorder analytics;
        engine->setSelectedTimer(a);
        engine->updateCountdown();
        TimerOptionState row;
        row.setMixerEngine(engine.get());
        row.setTimer(a);
        // The timer is chosen but its stored switch is off, and appear() takes both into account,
        // so the row shows off while the countdown runs.
        row.appear();
        QVERIFY(!row.isOn());

        row.toggleByTap();

        QCOMPARE(engine->selectedTimer(), a);
        QVERIFY(row.isOn());
        // The tick before the tap left 599. A countdown started over would show 600 again.
        QCOMPARE(engine->timeLeftInSeconds(), 599.0);
        QCOMPARE(analytics.events().size(), 1);
    }

    void appear_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("storedIsOn");
        QTest::addColumn<bool>("shownOn");
        QTest::newRow("chosen, stored on") << true << true << true;
        // The switch shows on when the timer is both chosen and stored as on; being chosen is not
        // enough, and neither is a stored value left from earlier.
        QTest::newRow("chosen, stored off") << true << false << false;
        QTest::newRow("not chosen, stored on") << false << true << false;
    }
    void appear()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, storedIsOn);
        EngineFixture fixture;
        auto engine = fixture.makeEngine();
        SleepTimer *timer = addTimer(fixture.context(), QStringLiteral("A"), 1);
        timer->setIsOn(storedIsOn);
        if (chosen)
            engine->setSelectedTimer(timer);
        TimerOptionState row;
        row.setMixerEngine(engine.get());
        row.setTimer(timer);

        row.appear();

        QTEST(row.isOn(), "shownOn");
        // Appearing must not choose the timer or clear the choice, whatever the switch shows.
        QCOMPARE(engine->selectedTimer() == timer, chosen);
    }
};

QTEST_GUILESS_MAIN(TimerRulesTest)
#include "tst_timerrules.moc"
