#include "EngineFixture.h"

#include "platform/media/AudioSessionInterruptionCenter.h"

#include <QCoreApplication>
#include <QTest>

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
        QTest::newRow("paused by a timer at night, woken in the morning")
            << QStringList{"play", "pause", "began", "ended", "began", "ended"} << false;
        QTest::newRow("played and paused by the user meanwhile")
            << QStringList{"play", "began", "play", "pause", "ended"} << false;
        QTest::newRow("played by the user meanwhile") << QStringList{"play", "began", "play", "ended"} << true;
        QTest::newRow("a second one began meanwhile") << QStringList{"play", "began", "began", "ended"} << true;
        QTest::newRow("only once") << QStringList{"play", "began", "ended", "pause", "ended"} << false;
    }

    void anEndedInterruptionResumesOnlyWhatItPaused()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, isPlaying);
        EngineFixture fixture;
        const auto engine = fixture.makeEngine();
        AudioSessionInterruptionCenter &center = AudioSessionInterruptionCenter::defaultCenter();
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
};

QTEST_GUILESS_MAIN(TestMixerEngineInterruptions)
#include "tst_mixerengineinterruptions.moc"
