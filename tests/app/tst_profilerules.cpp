/*
 * Checks the bedtime reminder's text and how the engine applies a change to whether outside audio
 * is allowed. The audio tests build their own fixture and engine, but the audio session and the
 * user defaults are shared, so they write the setting themselves before calling
 * updateOutsideAudio. That call returns the value in force afterwards, which is compared with the
 * session's options, the stored setting and the engine's playing state.
 */
#include "EngineFixture.h"

#include "app/ProfileRules.h"
#include "platform/audio/AudioSession.h"
#include "platform/console/Console.h"
#include "platform/settings/UserDefaults.h"

#include <QSignalSpy>
#include <QTest>

class TestProfileRules : public QObject
{
    Q_OBJECT

private slots:
    void bedtimeReminderText_data();
    void bedtimeReminderText();
    void outsideAudioRestartsTheEngineTwice_data();
    void outsideAudioRestartsTheEngineTwice();
    void failedCategoryChangeKeepsTheRealState();
    // Qt Test runs this after every data row too, even a failed one, so the shared session is
    // reset between rows.
    void cleanup() { AudioSession::sharedInstance().reset(); }
};

void TestProfileRules::bedtimeReminderText_data()
{
    QTest::addColumn<std::optional<double>>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    // The date lies more than a year before the `morning` used by the test, so the expected text
    // can come only from the time of day.
    const double stored = QDateTime(QDate(2025, 1, 2), QTime(21, 30), Qt::LocalTime).toSecsSinceEpoch();
    QTest::newRow("nothing stored, 12-hour") << std::optional<double>() << "en_US"
                                             << "10:00 PM";
    QTest::newRow("nothing stored, 24-hour") << std::optional<double>() << "de_DE"
                                             << "22:00";
    QTest::newRow("stored time") << std::optional<double>(stored) << "de_DE"
                                 << "21:30";
    // The C locale's short time format includes seconds, and 21:30:00 must still come out as
    // "21:30".
    QTest::newRow("short style with seconds") << std::optional<double>(stored) << "C"
                                              << "21:30";
}

void TestProfileRules::bedtimeReminderText()
{
    QFETCH(std::optional<double>, stored);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // A fixed moment is passed in, so the result doesn't depend on the day the test runs. With
    // nothing stored, the default is 22:00 on this same day, 10 March.
    const QDateTime morning(QDate(2026, 3, 10), QTime(7, 45), Qt::LocalTime);
    const QString text = ProfileRules::bedtimeReminderText(stored, morning, QLocale(locale));
    // Some locales put a narrow no-break space before "PM".
    QCOMPARE(QString(text).replace(QChar(0x202F), u' '), expected);
    QCOMPARE(ProfileRules::defaultBedtimeReminderTime(morning),
             double(QDateTime(QDate(2026, 3, 10), QTime(22, 0), Qt::LocalTime).toSecsSinceEpoch()));
}

void TestProfileRules::outsideAudioRestartsTheEngineTwice_data()
{
    QTest::addColumn<bool>("isPlaying");
    QTest::addColumn<bool>("isAllowed");
    // Right after launch the flag is true with nothing selected.
    QTest::newRow("after launch, allowed") << true << true;
    QTest::newRow("paused, allowed") << false << true;
    QTest::newRow("paused, not allowed") << false << false;
}

// A playing engine must go off and on again around the change, seen as false and then true, and
// end up playing. A paused one must send no signal at all.
void TestProfileRules::outsideAudioRestartsTheEngineTwice()
{
    QFETCH(bool, isPlaying);
    QFETCH(bool, isAllowed);
    EngineFixture fixture;
    auto engine = fixture.makeEngine();
    engine->setIsPlaying(isPlaying);
    QCOMPARE(engine->engine().isRunning(), isPlaying);
    QVERIFY(AudioSession::sharedInstance().setActive(true, nullptr));

    QList<bool> seen;
    // Connected after the setup's setIsPlaying, so only changes made by updateOutsideAudio are
    // recorded; keeping the values rather than a count also proves their order.
    connect(engine.get(), &MixerEngine::isPlayingChanged, this, [&] { seen.append(engine->isPlaying()); });
    UserDefaults::isOutsideAudioAllowed.set(isAllowed);

    QCOMPARE(engine->updateOutsideAudio(isAllowed), isAllowed);

    // A paused mix is never started, not even for a moment.
    QCOMPARE(seen, isPlaying ? QList<bool>({false, true}) : QList<bool>());
    QCOMPARE(engine->engine().isRunning(), isPlaying);
    QCOMPARE(engine->isPlaying(), isPlaying);
    const AudioSession &session = AudioSession::sharedInstance();
    QCOMPARE(session.category(), AudioSession::Category::Playback);
    // The category is Playback either way; the permission shows only in this option.
    QCOMPARE(session.categoryOptions().testFlag(AudioSession::MixWithOthers), isAllowed);
    QCOMPARE(UserDefaults::isOutsideAudioAllowed(), isAllowed);
}

// When the session refuses the change, the engine reports the error, returns false and sets the
// stored value back from true to false, matching a session that still doesn't mix. The paused
// engine stays paused without a signal.
void TestProfileRules::failedCategoryChangeKeepsTheRealState()
{
    EngineFixture fixture;
    auto engine = fixture.makeEngine();
    engine->setIsPlaying(false);
    AudioSession &session = AudioSession::sharedInstance();
    QVERIFY(session.setCategory(AudioSession::Category::Playback, {}, nullptr));
    // Set after the successful setCategory above, which establishes the state without mixing that
    // has to survive the refusal.
    session.setCategoryFailure(QStringLiteral("The category is refused."));
    QString printed;
    const Console::Sink previous = Console::setSink([&](const QString &text) { printed += text; });
    QSignalSpy playing(engine.get(), &MixerEngine::isPlayingChanged);

    // The switch wrote the new value before the change runs.
    UserDefaults::isOutsideAudioAllowed.set(true);
    QCOMPARE(engine->updateOutsideAudio(true), false);
    Console::setSink(previous);

    QCOMPARE(printed, QStringLiteral("\n❌ Error: The category is refused.\n\n"));
    QCOMPARE(UserDefaults::isOutsideAudioAllowed(), false);
    QCOMPARE(playing.count(), 0);
    QCOMPARE(engine->isPlaying(), false);
}

QTEST_GUILESS_MAIN(TestProfileRules)
#include "tst_profilerules.moc"
