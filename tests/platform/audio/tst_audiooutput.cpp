#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioPCMBuffer.h"
#include "platform/audio/AudioPlayerNode.h"
#include "platform/audio/DeviceAudioOutput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cmath>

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

} // namespace

class TestAudioOutput : public QObject
{
    Q_OBJECT

private slots:
    void rendersInRealTimeWithoutAnOutput();
    void playsIntoTheSystemOutput();
    void graphChangesWhileTheRenderThreadPlays();
};

// Without any audio output the engine still renders, paced by the clock, on
// its own thread: a blocked main thread does not stop it.
void TestAudioOutput::rendersInRealTimeWithoutAnOutput()
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        QSKIP("this system has an audio output");
    DeviceAudioOutput output;
    std::atomic<qint64> rendered { 0 };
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
    if (QMediaDevices::audioOutputs().isEmpty())
        QSKIP("no sound server with an audio output is reachable");

    QProcess recorder;
    recorder.start(QStringLiteral("parec"), { QStringLiteral("-d"), QStringLiteral("@DEFAULT_MONITOR@"),
                                              QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                              QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=50") });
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

// Qt Multimedia 6.4's sound-server client can abort in its exit-time teardown
// when server events (another client's stream ending) arrive meanwhile, so
// the test process ends without running that teardown.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    TestAudioOutput test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int status = QTest::qExec(&test, argc, argv);
    std::fflush(nullptr);
    std::_Exit(status);
}

#include "tst_audiooutput.moc"
