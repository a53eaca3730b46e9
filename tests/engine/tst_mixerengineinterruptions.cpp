/*
 * Checks when MixerEngine stops and starts again around interruptions, in three data-driven tests:
 * single notices with good and malformed user info, sequences of began and ended notices mixed
 * with play and pause, and an audio output or the machine itself going away and coming back. The
 * first two post to the shared default centre; the third gives the engine a centre of its own, fed
 * by an output source. The rule behind the tables is that an ended interruption resumes only what
 * it paused, while a later wish of the user wins.
 */
#include "EngineFixture.h"

#include "platform/media/AudioOutputInterruptionSource.h"
#include "platform/media/AudioSessionInterruptionCenter.h"
#include "platform/media/NowPlayingInfoCenter.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <thread>

Q_DECLARE_METATYPE(std::optional<QVariantMap>)

class TestMixerEngineInterruptions : public QObject
{
    Q_OBJECT

private slots:
    void interruptionsPauseAndResume_data()
    {
        QTest::addColumn<std::optional<QVariantMap>>("userInfo");
        QTest::addColumn<bool>("wasPlaying");
        QTest::addColumn<bool>("isPlaying");

        const QString key = AudioSessionInterruption::typeKey;
        const auto typed = [&](const QVariant &type) { return std::optional<QVariantMap>(QVariantMap{{key, type}}); };
        // turning is 1 in the playing rows: text "1", 1.0 or true, read as the number 1, would
        // mean began and pause the mix, so a playing state that survives shows the value was
        // refused.
        for (bool wasPlaying : {true, false}) {
            // A wrong kind of value must not act as the type it would
            // otherwise turn the state into.
            const QVariant turning = wasPlaying ? 1 : 0;
            const char *state = wasPlaying ? "playing" : "paused";
            QTest::addRow("no user info, %s", state) << std::optional<QVariantMap>() << wasPlaying << wasPlaying;
            QTest::addRow("no type key, %s", state)
                << std::optional<QVariantMap>(QVariantMap{{"other", turning}}) << wasPlaying << wasPlaying;
            QTest::addRow("type as text, %s", state) << typed(turning.toString()) << wasPlaying << wasPlaying;
            QTest::addRow("type as decimal, %s", state) << typed(turning.toDouble()) << wasPlaying << wasPlaying;
            QTest::addRow("type as flag, %s", state) << typed(turning.toBool()) << wasPlaying << wasPlaying;
            // The known types are 1 for began and 0 for ended; 2 and -1 are neither and leave the
            // state alone.
            QTest::addRow("unknown type 2, %s", state) << typed(quint64(2)) << wasPlaying << wasPlaying;
            QTest::addRow("negative type, %s", state) << typed(-1) << wasPlaying << wasPlaying;
        }
        QTest::newRow("began") << typed(quint64(1)) << true << false;
        QTest::newRow("began, as a signed number") << typed(1) << true << false;
        QTest::newRow("began while paused") << typed(quint64(1)) << false << false;
        QTest::newRow("ended") << typed(quint64(0)) << true << true;
        // No interruption paused it: the user's pause holds.
        QTest::newRow("ended after a user pause") << typed(quint64(0)) << false << false;
    }

    void interruptionsPauseAndResume()
    {
        QFETCH(std::optional<QVariantMap>, userInfo);
        QFETCH(bool, wasPlaying);
        QFETCH(bool, isPlaying);
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        engine->setIsPlaying(wasPlaying);

        // Notices come from the system's threads; the engine takes them on its own.
        std::thread([&] { AudioSessionInterruptionCenter::defaultCenter().post({userInfo}); }).join();
        // Joining only makes sure the notice was posted. What it queued for this thread runs here,
        // so the checks below see the result.
        QCoreApplication::processEvents();

        QCOMPARE(engine->isPlaying(), isPlaying);
        // Nothing is selected: an ended interruption only starts the empty engine.
        QCOMPARE(engine->engine().isRunning(), isPlaying);
    }

    // Steps: "play" and "pause" as the user or a timer sets isPlaying,
    // "began" and "ended" (also "ended32", the type as a 32-bit number) as
    // notices posted to the centre.
    void anEndedInterruptionResumesOnlyWhatItPaused_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("isPlaying");

        QTest::newRow("paused by it") << QStringList{"play", "began", "ended"} << true;
        QTest::newRow("paused by it, type as a 32-bit number") << QStringList{"play", "began", "ended32"} << true;
        QTest::newRow("paused before it began") << QStringList{"pause", "began", "ended"} << false;
        // The first began finds the mix already paused by the timer, so neither of the two ends
        // may start it.
        QTest::newRow("paused by a timer at night, woken in the morning")
            << QStringList{"play", "pause", "began", "ended", "began", "ended"} << false;
        // Playing during the interruption takes the matter out of its hands: the pause that
        // follows is the user's, and the end must respect it.
        QTest::newRow("played and paused by the user meanwhile")
            << QStringList{"play", "began", "play", "pause", "ended"} << false;
        QTest::newRow("played by the user meanwhile") << QStringList{"play", "began", "play", "ended"} << true;
        // The second began finds the mix paused by the first and must not take that for a user's
        // pause, or the end would leave it silent.
        QTest::newRow("a second one began meanwhile") << QStringList{"play", "began", "began", "ended"} << true;
        // The first end uses up the right to resume; the pause after it is the user's, so a second
        // end does nothing.
        QTest::newRow("only once") << QStringList{"play", "began", "ended", "pause", "ended"} << false;
    }

    void anEndedInterruptionResumesOnlyWhatItPaused()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, isPlaying);
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        AudioSessionInterruptionCenter &center = AudioSessionInterruptionCenter::defaultCenter();
        // The last branch takes any step not named above it, which in the table is only "ended32":
        // 0u is a 32-bit zero. A misspelt step would end up there too.
        for (const QString &step : steps) {
            if (step == u"play" || step == u"pause")
                engine->setIsPlaying(step == u"play");
            else if (step == u"began")
                center.postInterruption(AudioSessionInterruption::Type::began);
            else if (step == u"ended")
                center.postInterruption(AudioSessionInterruption::Type::ended);
            else
                center.post({QVariantMap{{AudioSessionInterruption::typeKey, 0u}}});
        }
        QCOMPARE(engine->isPlaying(), isPlaying);
        QCOMPARE(engine->engine().isRunning(), isPlaying);
    }

    // The output goes while a sound plays; steps meanwhile, then it comes
    // back. Steps: "gone" and "back" (the only output), "sleep" and "wake"
    // (the machine), "tap" (a sound of the browser added), "button" (the
    // mixer's play/pause button), "play", "pause" and "toggle" (the desktop's
    // player controls; its Stop is a pause). While nothing can be heard the
    // mix never reads as playing.
    void whatAnOutputComingBackPlays_data()
    {
        QTest::addColumn<bool>("startsWithOutput");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("isPlaying");

        QTest::newRow("nothing meanwhile") << true << QStringList{"gone", "back"} << true;
        QTest::newRow("paused meanwhile") << true << QStringList{"gone", "pause", "back"} << false;
        QTest::newRow("paused twice meanwhile") << true << QStringList{"gone", "pause", "pause", "back"} << false;
        QTest::newRow("paused, then played meanwhile") << true << QStringList{"gone", "pause", "play", "back"} << true;
        QTest::newRow("played meanwhile") << true << QStringList{"gone", "play", "back"} << true;
        QTest::newRow("played and paused meanwhile") << true << QStringList{"gone", "play", "pause", "back"} << false;
        // With the output gone isPlaying reads false, so the button asks for true. That counts as
        // a wish to play, kept until the output is back.
        QTest::newRow("the mixer's button meanwhile") << true << QStringList{"gone", "button", "back"} << true;
        QTest::newRow("toggled meanwhile") << true << QStringList{"gone", "toggle", "back"} << true;
        QTest::newRow("a sound tapped after a pause meanwhile")
            << true << QStringList{"gone", "pause", "tap", "back"} << true;
        QTest::newRow("a sound tapped, then paused meanwhile")
            << true << QStringList{"gone", "tap", "pause", "back"} << false;
        // Two causes overlap here: waking does not bring the output back, so the mix stays stopped
        // until the last cause has ended.
        QTest::newRow("slept meanwhile") << true << QStringList{"gone", "sleep", "wake", "back"} << true;
        QTest::newRow("paused while asleep") << true << QStringList{"gone", "sleep", "pause", "wake", "back"} << false;
        QTest::newRow("back while asleep") << true << QStringList{"gone", "sleep", "back", "wake"} << true;
        QTest::newRow("paused before it went") << true << QStringList{"pause", "gone", "back"} << false;
        // The first sound is tapped with no output.
        QTest::newRow("launched without output") << false << QStringList{"back"} << true;
        QTest::newRow("launched without output, paused") << false << QStringList{"pause", "back"} << false;
        QTest::newRow("launched without output, paused and tapped")
            << false << QStringList{"pause", "tap", "back"} << true;
    }

    void whatAnOutputComingBackPlays()
    {
        QFETCH(bool, startsWithOutput);
        QFETCH(QStringList, steps);
        QFETCH(bool, isPlaying);
        EngineFixture fixture;
        Sound *rain = fixture.addSound("rain", "sound", 0);
        Sound *wind = fixture.addSound("wind", "sound", 1);
        // A centre of the test's own keeps these causes away from the default one. It and the
        // source are declared before the engine, so they outlive it, and a row that starts without
        // output has it missing already when the engine is made.
        AudioSessionInterruptionCenter center;
        AudioOutputInterruptionSource output(center, startsWithOutput);
        MixerEngine::Dependencies dependencies;
        dependencies.interruptions = &center;
        const auto engine = fixture.makeEngine(std::move(dependencies));

        // Looks at rendered samples instead of a flag; a single non-zero sample means sound, and
        // an empty result would count as silence.
        const auto isSilent = [&] {
            const std::vector<float> samples = fixture.output()->render(600);
            return std::all_of(samples.begin(), samples.end(), [](float sample) { return sample == 0.0f; });
        };
        const auto shownPlaying
            = [] { return NowPlayingInfoCenter::defaultCenter().playbackState() == NowPlayingPlaybackState::playing; };
        // The test's own record of the two causes; starting without output counts as gone, so the
        // first tap is checked as well.
        bool isGone = !startsWithOutput;
        bool isAsleep = false;
        const auto checkNothingPlays = [&](const QString &step) {
            if (!isGone && !isAsleep)
                return;
            QVERIFY2(!engine->isPlaying(), qPrintable(step));
            QVERIFY2(!shownPlaying(), qPrintable(step));
            QVERIFY2(!engine->engine().isRunning(), qPrintable(step));
        };
        toggleAndWait(*engine, rain, 0.5f);
        checkNothingPlays("the first tap");
        // QVERIFY2 inside the lambda returns only from the lambda, so a failure has to be asked
        // for here to end the test.
        if (QTest::currentTestFailed())
            return;
        for (const QString &step : steps) {
            if (step == u"gone" || step == u"back")
                output.setOutputAvailable(step == u"back");
            else if (step == u"sleep" || step == u"wake")
                center.setCauseHolds(AudioSessionInterruption::Cause::sleep, step == u"sleep");
            else if (step == u"tap")
                toggleAndWait(*engine, wind, 0.5f);
            else if (step == u"button")
                engine->setIsPlaying(!engine->isPlaying());
            else if (step == u"play")
                engine->handlePlayCommand();
            else if (step == u"pause")
                engine->handlePauseCommand();
            else
                engine->handleTogglePlayPauseCommand();
            // A cause holds from its first step to the opposite one, whatever comes between. For
            // gone, sleep, back, wake, isGone is true, true, false, false and isAsleep is false,
            // true, true, false, so the check applies after the first three steps.
            isGone = step == u"gone" || (isGone && step != u"back");
            isAsleep = step == u"sleep" || (isAsleep && step != u"wake");
            checkNothingPlays(step);
            if (QTest::currentTestFailed())
                return;
        }
        // Each row ends with the output present and the machine awake, so here the engine, the
        // display and the rendered sound have to agree.
        QCOMPARE(engine->isPlaying(), isPlaying);
        QCOMPARE(shownPlaying(), isPlaying);
        QCOMPARE(isSilent(), !isPlaying);
    }
};

QTEST_GUILESS_MAIN(TestMixerEngineInterruptions)
#include "tst_mixerengineinterruptions.moc"
