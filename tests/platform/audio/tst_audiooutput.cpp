#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioPCMBuffer.h"
#include "platform/audio/AudioPlayerNode.h"
#include "platform/audio/DeviceAudioOutput.h"
#include "platform/audio/SoundServer.h"

#include "Pactl.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

namespace {

std::shared_ptr<AudioPCMBuffer> tone(double frequency, float amplitude)
{
    auto buffer = AudioPCMBuffer::create(AudioFormat::standard(), 44100);
    for (quint32 i = 0; i < buffer->frameCapacity(); ++i) {
        const float value = amplitude * float(std::sin(2 * M_PI * frequency * i / 44100.0));
        buffer->data()[2 * i] = value;
        buffer->data()[2 * i + 1] = value;
    }
    buffer->setFrameLength(buffer->frameCapacity());
    return buffer;
}

// Whether the test session's sound server offers an output, once it has answered.
bool hasOutput()
{
    const SoundServer &server = SoundServer::shared();
    QDeadlineTimer deadline(20000);
    while (!server.hasAnswered() && !deadline.hasExpired())
        QTest::qWait(10);
    return server.isOutputAvailable();
}

} // namespace

class TestAudioOutput : public QObject
{
    Q_OBJECT

private slots:
    void rendersInRealTimeWithoutAnOutput();
    void playsIntoTheSystemOutput();
    void pauseCorksTheStream();
    void theOutputGoesAndComesBack();
    void graphChangesWhileTheRenderThreadPlays();
};

// Without any audio output the engine still renders, paced by the clock, on
// its own thread: a blocked main thread does not stop it.
void TestAudioOutput::rendersInRealTimeWithoutAnOutput()
{
    if (hasOutput())
        QSKIP("this system has an audio output");
    DeviceAudioOutput output;
    std::atomic<qint64> rendered{0};
    QString error;
    QVERIFY2(output.start([&](float *, qsizetype frames) { rendered += frames; }, &error), qPrintable(error));
    QVERIFY(output.isSilent());

    const qint64 before = rendered;
    QThread::msleep(300);
    QVERIFY2(rendered > before, "rendering waited for the main thread");

    output.pause();
    const qint64 paused = rendered;
    QThread::msleep(50);
    QCOMPARE(rendered.load(), paused);
    QVERIFY(output.start([&](float *, qsizetype frames) { rendered += frames; }, &error));
    QTRY_VERIFY(rendered > paused);
}

// The mix reaches a real sound server: a recording of the server's monitor of
// its default output is not silent.
void TestAudioOutput::playsIntoTheSystemOutput()
{
    if (!hasOutput())
        QSKIP("no sound server with an audio output is reachable");

    QProcess recorder;
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("-d"), QStringLiteral("@DEFAULT_MONITOR@"), QStringLiteral("--format=s16le"),
                    QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                    QStringLiteral("--latency-msec=50")});
    if (!recorder.waitForStarted())
        QSKIP("parec is not installed");

    AudioEngine engine;
    AudioPlayerNode node;
    engine.attach(&node);
    QVERIFY(engine.connect(&node, engine.mainMixerNode(), AudioFormat::standard()));
    node.scheduleBuffer(tone(440, 0.5f), AudioPlayerNode::BufferOptions::Loops);
    node.play();
    QString error;
    QVERIFY2(engine.start(&error), qPrintable(error));

    // Start-up latency of a sound server varies: wait for the level, not a time.
    int peak = 0;
    QByteArray pending;
    const QDeadlineTimer deadline(20000);
    while (peak < 8000 && !deadline.hasExpired()) {
        recorder.waitForReadyRead(200);
        pending += recorder.readAllStandardOutput();
        const qsizetype whole = pending.size() / 2 * 2;
        for (qsizetype i = 0; i < whole; i += 2) {
            const qint16 sample = qint16(quint16(quint8(pending[i])) | quint16(quint8(pending[i + 1])) << 8);
            peak = std::max(peak, std::abs(int(sample)));
        }
        pending.remove(0, whole);
    }
    engine.pause();
    recorder.kill();
    recorder.waitForFinished();
    QVERIFY2(peak >= 8000, qPrintable(QStringLiteral("recorded peak %1 of 32767").arg(peak)));
}

// A paused output costs the server nothing: its stream is corked, and nothing
// renders until it starts again.
void TestAudioOutput::pauseCorksTheStream()
{
    if (!hasOutput())
        QSKIP("no sound server with an audio output is reachable");
    DeviceAudioOutput output;
    std::atomic<qint64> rendered{0};
    const auto render = [&](float *interleaved, qsizetype frames) {
        std::fill(interleaved, interleaved + frames * 2, 0.0f);
        rendered += frames;
    };
    QVERIFY(output.start(render, nullptr));
    QTRY_VERIFY(pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).contains(QStringLiteral("Corked: no")));
    QVERIFY(!output.isSilent());

    output.pause();
    QTRY_VERIFY(pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).contains(QStringLiteral("Corked: yes")));
    const qint64 paused = rendered;
    QThread::msleep(100);
    QCOMPARE(rendered.load(), paused);

    QVERIFY(output.start(render, nullptr));
    QTRY_VERIFY(rendered > paused);
}

// The only output is unloaded under a playing stream, as when the only
// headset is unplugged: rendering goes on, and a stream plays again once an
// output is back. Paused meanwhile, the stream comes back
// with the next start.
void TestAudioOutput::theOutputGoesAndComesBack()
{
    if (!hasOutput())
        QSKIP("no sound server with an audio output is reachable");
    const QString sink = QStringLiteral("test_null");
    const auto loadSink = [&] {
        pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + sink,
               QStringLiteral("rate=44100"), QStringLiteral("channels=2")});
    };
    const auto unloadSink = [&] { pactl({QStringLiteral("unload-module"), QStringLiteral("module-null-sink")}); };
    std::atomic<qint64> rendered{0};
    const auto render = [&](float *interleaved, qsizetype frames) {
        std::fill(interleaved, interleaved + frames * 2, 0.0f);
        rendered += frames;
    };
    DeviceAudioOutput output;
    QVERIFY(output.start(render, nullptr));
    QTRY_VERIFY(!output.isSilent() && rendered > 0);

    for (bool isPausedMeanwhile : {false, true}) {
        unloadSink();
        QTRY_VERIFY(!SoundServer::shared().isOutputAvailable());
        const qint64 silent = rendered;
        QTRY_VERIFY(rendered > silent);
        if (isPausedMeanwhile)
            output.pause();

        loadSink();
        QTRY_VERIFY(SoundServer::shared().isOutputAvailable());
        if (isPausedMeanwhile) {
            QVERIFY(
                !pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).contains(QStringLiteral("Corked: no")));
            QVERIFY(output.start(render, nullptr));
        }
        QTRY_VERIFY(
            pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).contains(QStringLiteral("Corked: no")));
        QTRY_VERIFY(!output.isSilent());
        const qint64 heard = rendered;
        QTRY_VERIFY(rendered > heard);
    }
}

// The main thread rebuilds the graph and changes levels while the render
// thread plays it; nodes and buffers come and go under it.
void TestAudioOutput::graphChangesWhileTheRenderThreadPlays()
{
    AudioEngine engine;
    QString error;
    QVERIFY2(engine.start(&error), qPrintable(error));
    std::vector<std::unique_ptr<AudioPlayerNode>> nodes;
    for (int round = 0; round < 300; ++round) {
        auto node = std::make_unique<AudioPlayerNode>();
        engine.attach(node.get());
        QVERIFY(engine.connect(node.get(), engine.mainMixerNode(), AudioFormat::standard()));
        node->scheduleBuffer(tone(200 + round, 0.01f), AudioPlayerNode::BufferOptions::Loops);
        node->setVolume(float(round % 10) / 10);
        node->play();
        nodes.push_back(std::move(node));
        if (nodes.size() > 12) {
            nodes.front()->reset();
            nodes.front()->stop();
            engine.detach(nodes.front().get());
            nodes.erase(nodes.begin());
        }
        engine.mainMixerNode()->setOutputVolume(float(round % 7) / 7);
        if (round % 50 == 0) {
            engine.pause();
            QVERIFY(engine.start());
        }
        QCoreApplication::processEvents();
        QThread::usleep(500);
    }
    engine.pause();
}

QTEST_GUILESS_MAIN(TestAudioOutput)

#include "tst_audiooutput.moc"
