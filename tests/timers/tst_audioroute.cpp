/*
 * Checks that a playing mix follows the chosen audio output, by choosing outputs through
 * AudioRoutePickerState and measuring with parec what each sink's monitor carries. While the tone
 * plays, pactl adds a second sink and removes it again, and the picker's list, the engine's device
 * id and the recorded level are polled until they agree. The steps of the first case build on each
 * other, as each starts from the route the one before it left. The second case needs no sound and
 * looks at the device id and the picker's default flag.
 */
#include "EngineFixture.h"
#include "Mp3Fixture.h"
#include "Pactl.h"

#include "library/SoundFiles.h"
#include "platform/audio/AudioPlayerNode.h"
#include "timers/AudioRoutePickerState.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// The peak level of what a sink's monitor records for `milliseconds`, after
// the recording has started.
float recordedPeak(const QString &sink, int milliseconds)
{
    QProcess recorder;
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("-d"), sink + QStringLiteral(".monitor"), QStringLiteral("--format=float32le"),
                    QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                    QStringLiteral("--latency-msec=50")});
    // The -1 fails both the checks for more than 0.2 and the one for exactly 0, so a parec that
    // cannot start is not taken for silence.
    if (!recorder.waitForStarted())
        return -1;
    QByteArray recorded;
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        // Waits in slices of at most 50 ms, so the deadline is noticed even while no data comes
        // in.
        recorder.waitForReadyRead(50);
        recorded += recorder.readAllStandardOutput();
    }
    recorder.kill();
    recorder.waitForFinished();
    float peak = 0;
    const auto *samples = reinterpret_cast<const float *>(recorded.constData());
    // Both channels are scanned as one run of floats. The integer division drops a sample cut
    // short at the end: 10 bytes give 2 samples.
    for (qsizetype i = 0; i < recorded.size() / qsizetype(sizeof(float)); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

QStringList descriptions(const AudioRoutePickerState &picker)
{
    QStringList descriptions;
    for (const QVariant &output : picker.outputs())
        descriptions.append(output.toMap().value(QStringLiteral("description")).toString());
    return descriptions;
}

} // namespace

// Runs in a sound server of its own (with_sound_server.sh) whose one output
// is "route_a"; the test adds "route_b" and takes it away again.
class AudioRouteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the other cases, so no sinks are added to a sound
        // server that is not the test's own.
        if (pactl({QStringLiteral("get-default-sink")}) != QStringLiteral("route_a"))
            QFAIL("the test needs its own sound server with the sink route_a");
    }

    // The playing mix moves to the chosen output and on, and comes back to
    // the default when that output goes, without a stop.
    void movesThePlayingMix()
    {
        EngineFixture fixture;
        MixerEngine::Dependencies dependencies;
        dependencies.tickInterval = std::chrono::hours(24);
        MixerEngine engine(std::move(dependencies));
        Sound *sound = fixture.addSound(QStringLiteral("tone"), QStringLiteral("sound"));
        // Ten seconds of tone, so a position that went on is not one that wrapped.
        const Mp3Fixture::Options options;
        // The amplitude of 0.4 is twice the 0.2 that the recordings must exceed, which leaves room
        // for losses on the way to the sink.
        Mp3Fixture::write(SoundFiles::fullPath(sound->localAudioFilePath().value()),
                          Mp3Fixture::sine(441000, 330, 0.4f, options), options);
        AudioRoutePickerState picker;
        picker.setMixerEngine(&engine);
        QSignalSpy routeChanges(&picker, &AudioRoutePickerState::routeChanged);

        toggleAndWait(engine, sound, 1.0f);
        QVERIFY(engine.isPlaying());
        // The macro evaluates its expression again on each try, so every try makes a fresh 500 ms
        // recording until one is loud enough.
        QTRY_VERIFY_WITH_TIMEOUT(recordedPeak(QStringLiteral("route_a"), 500) > 0.2f, 10000);
        QVERIFY(picker.isSystemDefault());

        // The reply of load-module is kept because unload-module needs it to take away this same
        // sink.
        const QString module
            = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                     QStringLiteral("sink_name=route_b"), QStringLiteral("rate=44100"), QStringLiteral("channels=2"),
                     QStringLiteral("sink_properties=device.description=Route-B")});
        QVERIFY(!module.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(descriptions(picker),
                                  (QStringList{QStringLiteral("Route-A"), QStringLiteral("Route-B")}), 5000);
        QVERIFY(picker.isSystemDefault());

        // Taken before the switch: a node that was started over on the new output would count from
        // 0 and fail the comparison below.
        const quint64 before = engine.node(sound)->framePosition();
        picker.choose(QStringLiteral("route_b"));
        QVERIFY(!picker.isSystemDefault());
        QVERIFY(routeChanges.count() > 0);
        QVERIFY(picker.outputs().at(1).toMap().value(QStringLiteral("isChosen")).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(recordedPeak(QStringLiteral("route_b"), 500) > 0.2f, 10000);
        // Checked after route_b was heard, when the move is done. Nothing else plays into route_a,
        // so its monitor must be exactly silent.
        QCOMPARE(recordedPeak(QStringLiteral("route_a"), 500), 0.0f);
        QVERIFY(engine.node(sound)->framePosition() > before);

        pactl({QStringLiteral("unload-module"), module});
        QTRY_COMPARE_WITH_TIMEOUT(descriptions(picker), QStringList{QStringLiteral("Route-A")}, 5000);
        // An empty device id means that the engine follows the system default. The vanished output
        // must not stay behind as the id.
        QTRY_VERIFY_WITH_TIMEOUT(engine.engine().output()->deviceId().isEmpty(), 5000);
        QVERIFY(picker.isSystemDefault());
        QVERIFY(engine.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(recordedPeak(QStringLiteral("route_a"), 500) > 0.2f, 10000);
    }

    // Choosing the default follows the default.
    void choosingTheDefault()
    {
        EngineFixture fixture;
        MixerEngine::Dependencies dependencies;
        dependencies.tickInterval = std::chrono::hours(24);
        MixerEngine engine(std::move(dependencies));
        AudioRoutePickerState picker;
        picker.setMixerEngine(&engine);
        // route_a is the default sink, so choosing it by name must leave the device id empty
        // rather than pin the engine to that sink.
        picker.choose(QStringLiteral("route_a"));
        QVERIFY(engine.engine().output()->deviceId().isEmpty());
        QVERIFY(picker.isSystemDefault());
        // A name that is not in the list must not reach the engine as a device id.
        picker.choose(QStringLiteral("no_such_output"));
        QVERIFY(engine.engine().output()->deviceId().isEmpty());
    }
};

QTEST_GUILESS_MAIN(AudioRouteTest)
#include "tst_audioroute.moc"
