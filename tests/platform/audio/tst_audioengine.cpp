/*
 * Tests the audio engine without a sound device: an OfflineAudioOutput delivers samples whenever a
 * test asks for them, so results can be compared sample by sample. OfflineEngine attaches,
 * connects, schedules and plays a node in one call, and the engine is started separately. Source
 * signals come from ramp or from an encoded sine, and the expected output is worked out from the
 * same arrays. Samples are interleaved stereo, so frame n lies at 2n and 2n + 1.
 */
#include "Mp3Fixture.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioPCMBuffer.h"
#include "platform/audio/AudioPlayerNode.h"
#include "platform/audio/OfflineAudioOutput.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

#include <cmath>

namespace {

// Expects an even number of samples, two to a frame.
std::shared_ptr<AudioPCMBuffer> bufferOf(const std::vector<float> &interleaved)
{
    auto buffer = AudioPCMBuffer::create(AudioFormat::standard(), quint32(interleaved.size() / 2));
    std::copy(interleaved.begin(), interleaved.end(), buffer->data());
    // The capacity alone does not make the frames count as audio; nodesWithoutAudioPlaySilence
    // leaves this step out to get an empty buffer.
    buffer->setFrameLength(buffer->frameCapacity());
    return buffer;
}

// A ramp that differs from sample to sample, so any misplaced frame shows.
std::vector<float> ramp(qsizetype frames, float scale)
{
    std::vector<float> samples(size_t(frames) * 2);
    // The values climb from -0.996 to 0.996 and start over after 997 samples. An odd period makes
    // left and right trade places with each repetition.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = scale * float(int(i % 997) - 498) / 500.0f;
    return samples;
}

struct OfflineEngine
{
    // Owned by the engine, which takes it over in the next line; this pointer only reaches it for
    // rendering. It must be declared before the engine, whose initializer reads it.
    OfflineAudioOutput *output = new OfflineAudioOutput;
    AudioEngine engine{std::unique_ptr<AudioOutput>(output)};

    // A failed QVERIFY returns from this helper only, so the calling test runs on with a node that
    // is not playing.
    void add(AudioPlayerNode &node, std::shared_ptr<const AudioPCMBuffer> buffer, float volume,
             AudioPlayerNode::BufferOptions options = AudioPlayerNode::BufferOptions::Loops)
    {
        engine.attach(&node);
        QVERIFY(engine.connect(&node, engine.mainMixerNode(), AudioFormat::standard()));
        node.scheduleBuffer(std::move(buffer), options);
        node.setVolume(volume);
        node.play();
    }

    // Renders in blocks of an odd size, so loop ends fall inside blocks.
    std::vector<float> render(qsizetype frames, qsizetype block = 333)
    {
        std::vector<float> out(size_t(frames) * 2);
        // The last block is cut to what is left: 1000 frames are rendered as 333, 333, 333 and 1.
        for (qsizetype done = 0; done < frames; done += block)
            output->render(out.data() + done * 2, std::min(block, frames - done));
        return out;
    }
};

} // namespace

// The tests declare their nodes after the engine, so the nodes are destroyed first, while the
// engine still exists.
class TestAudioEngine : public QObject
{
    Q_OBJECT

private slots:
    void mp3LoopRepeatsWithoutAGap();
    void mixerRendersTheWeightedSum();
    void mixStaysWithinFullScale();
    void nodesWithoutAudioPlaySilence();
    void bufferWithoutLoopPlaysOnce();
    void pauseFreezesEveryNodeAndStartResumes();
    void stopAndResetDropWhatIsScheduled();
    void detachedBufferIsFreedAfterTheRenderLetGo();
    void startCanFailAndIsHarmlessWhenRunning();
    void connectWantsAnAttachedNodeInTheEngineFormat();
    void levelsStayBetweenZeroAndOne();
};

void TestAudioEngine::mp3LoopRepeatsWithoutAGap()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("loop.mp3"));
    const Mp3Fixture::Options options;
    // 250 whole periods of 441 Hz: the source itself loops smoothly.
    QVERIFY(Mp3Fixture::write(path, Mp3Fixture::sine(25000, 441, 0.5f, options), options));
    const auto file = AudioFile::open(path);
    QVERIFY(file);
    // Equal to the number of frames encoded, which shows that the encoder's delay and padding were
    // removed.
    QCOMPARE(file->length(), 25000);
    const auto buffer = AudioPCMBuffer::create(file->processingFormat(), quint32(file->length()));
    QVERIFY(file->read(*buffer));

    OfflineEngine offline;
    AudioPlayerNode node;
    offline.add(node, buffer, 1.0f);
    QVERIFY(offline.engine.start());
    const qsizetype length = buffer->frameLength();
    // Three and a half loops, 87500 frames: the seam is crossed three times and the output ends
    // inside a loop.
    const qsizetype frames = length * 7 / 2;
    const auto out = offline.render(frames);

    for (qsizetype i = 0; i < frames * 2; ++i) {
        // One node at full volume passes its samples through unchanged, so the comparison can be
        // exact.
        if (out[size_t(i)] != buffer->data()[i % (length * 2)])
            QFAIL(qPrintable(QStringLiteral("sample %1 differs from the decoded loop").arg(i)));
    }
    // No click: the step across the seam is no larger than the steps inside.
    float largestStep = 0;
    // Only the left channel is measured, at the even indices.
    for (qsizetype i = 1; i < length; ++i)
        largestStep = std::max(largestStep, std::abs(out[size_t(2 * i)] - out[size_t(2 * i - 2)]));
    const float seamStep = std::abs(out[size_t(2 * length)] - out[size_t(2 * length - 2)]);
    // The margin allows for MP3 being lossy: the decoded samples near the seam are not exactly
    // those of the sine.
    QVERIFY2(seamStep <= largestStep * 1.5f,
             qPrintable(QStringLiteral("seam step %1, largest step %2").arg(seamStep).arg(largestStep)));
}

void TestAudioEngine::mixerRendersTheWeightedSum()
{
    // Loops of 300 and 457 frames wrap at different times, and their common period of 137100
    // frames is far longer than the render. Each node must therefore keep its own position.
    const auto a = ramp(300, 1.0f);
    const auto b = ramp(457, -0.8f);
    OfflineEngine offline;
    AudioPlayerNode first;
    AudioPlayerNode second;
    offline.add(first, bufferOf(a), 0.3f);
    offline.add(second, bufferOf(b), 0.7f);
    offline.engine.mainMixerNode()->setOutputVolume(0.8f);
    QVERIFY(offline.engine.start());

    const qsizetype frames = 2000;
    const auto out = offline.render(frames, 256);
    for (qsizetype i = 0; i < frames * 2; ++i) {
        // The indices wrap at 600 and 914 samples, twice the frame counts. The comparison is
        // exact, so this expression has to round as the mixer does. The sum stays below (0.3 + 0.8
        // * 0.7) * 0.8 = 0.688, where holding at full scale plays no part.
        const float expected = (a[size_t(i % 600)] * 0.3f + b[size_t(i % 914)] * 0.7f) * 0.8f;
        if (out[size_t(i)] != expected)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2, expected %3").arg(i).arg(out[size_t(i)]).arg(expected)));
    }
}

// Twelve loud sounds add up far past full scale, and a damaged buffer may hold
// NaN or infinities: what leaves the mixer is a number within full scale.
void TestAudioEngine::mixStaysWithinFullScale()
{
    std::vector<float> damaged = ramp(200, 1.0f);
    // Index 10 is the left and 11 the right sample of frame 5; index 12 is the left sample of
    // frame 6.
    damaged[10] = std::numeric_limits<float>::quiet_NaN();
    damaged[11] = std::numeric_limits<float>::infinity();
    damaged[12] = -std::numeric_limits<float>::infinity();
    OfflineEngine offline;
    std::vector<std::unique_ptr<AudioPlayerNode>> nodes;
    for (int i = 0; i < 12; ++i) {
        nodes.push_back(std::make_unique<AudioPlayerNode>());
        offline.add(*nodes.back(), bufferOf(i == 0 ? damaged : ramp(301, i % 2 ? 1.0f : -1.0f)), 1.0f);
    }
    QVERIFY(offline.engine.start());

    const auto out = offline.render(2000);
    for (size_t i = 0; i < out.size(); ++i) {
        // Written as a negated comparison because NaN fails every comparison: a test for greater
        // than 1 would let it through.
        if (!(std::abs(out[i]) <= 1.0f))
            QFAIL(qPrintable(QStringLiteral("sample %1: %2").arg(i).arg(out[i])));
    }
    // The sum is held at full scale, not scaled down: a quiet mix is untouched.
    QCOMPARE(*std::max_element(out.cbegin(), out.cend()), 1.0f);
    // The first sample shows it without any damaged value: the ramps that do not cancel add up to
    // -0.996 - 0.996 = -1.992, which is held at -1.
    QCOMPARE(*std::min_element(out.cbegin(), out.cend()), -1.0f);
}

void TestAudioEngine::nodesWithoutAudioPlaySilence()
{
    OfflineEngine offline;
    AudioPlayerNode empty;
    // Three ways to have nothing to play: a buffer with no frames in use, a playing node with
    // nothing scheduled, and a node with a buffer that was never told to play.
    offline.add(empty, AudioPCMBuffer::create(AudioFormat::standard(), 100), 1.0f);
    AudioPlayerNode unscheduled;
    offline.engine.attach(&unscheduled);
    QVERIFY(offline.engine.connect(&unscheduled, offline.engine.mainMixerNode(), AudioFormat::standard()));
    unscheduled.play();
    AudioPlayerNode notPlaying;
    offline.engine.attach(&notPlaying);
    QVERIFY(offline.engine.connect(&notPlaying, offline.engine.mainMixerNode(), AudioFormat::standard()));
    notPlaying.scheduleBuffer(bufferOf(ramp(50, 1.0f)), AudioPlayerNode::BufferOptions::Loops);
    QVERIFY(offline.engine.start());

    const auto out = offline.render(1000);
    QVERIFY(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

void TestAudioEngine::bufferWithoutLoopPlaysOnce()
{
    const auto samples = ramp(500, 1.0f);
    OfflineEngine offline;
    AudioPlayerNode node;
    offline.add(node, bufferOf(samples), 1.0f, AudioPlayerNode::BufferOptions::None);
    QVERIFY(offline.engine.start());

    const auto out = offline.render(1200);
    QVERIFY(std::equal(samples.begin(), samples.end(), out.begin()));
    // The 500 frames fill the first 1000 samples; the remaining 700 frames must be silent.
    QVERIFY(std::all_of(out.begin() + 1000, out.end(), [](float s) { return s == 0.0f; }));
}

void TestAudioEngine::pauseFreezesEveryNodeAndStartResumes()
{
    const auto a = ramp(5000, 0.6f);
    const auto b = ramp(3000, 0.3f);
    OfflineEngine offline;
    AudioPlayerNode first;
    AudioPlayerNode second;
    offline.add(first, bufferOf(a), 1.0f);
    offline.add(second, bufferOf(b), 1.0f);
    QVERIFY(offline.engine.start());
    offline.render(1000);

    offline.engine.pause();
    QVERIFY(!offline.engine.isRunning());
    // Rendering goes on while the engine is paused and gives silence, but it must not move the
    // nodes' positions.
    const auto paused = offline.render(700);
    QVERIFY(std::all_of(paused.begin(), paused.end(), [](float s) { return s == 0.0f; }));
    QCOMPARE(first.framePosition(), 1000u);
    QCOMPARE(second.framePosition(), 1000u);

    QVERIFY(offline.engine.start());
    const auto resumed = offline.render(500);
    // Playback resumes at frame 1000, which is sample 2000. Both buffers are longer than 1500
    // frames, so neither has wrapped yet.
    for (size_t i = 0; i < resumed.size(); ++i)
        QCOMPARE(resumed[i], a[2000 + i] + b[2000 + i]);
}

void TestAudioEngine::stopAndResetDropWhatIsScheduled()
{
    const auto samples = ramp(1000, 1.0f);
    OfflineEngine offline;
    AudioPlayerNode node;
    offline.add(node, bufferOf(samples), 1.0f);
    QVERIFY(offline.engine.start());
    offline.render(300);

    // Drops the buffer and returns to frame 0, but leaves the node playing: the next scheduled
    // buffer is heard without another play().
    node.reset();
    QCOMPARE(node.framePosition(), 0u);
    auto out = offline.render(300);
    QVERIFY(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));

    node.scheduleBuffer(bufferOf(samples), AudioPlayerNode::BufferOptions::Loops);
    out = offline.render(300);
    QVERIFY(std::equal(out.begin(), out.end(), samples.begin()));

    // Unlike reset, this also ends the playing state.
    node.stop();
    QVERIFY(!node.isPlaying());
    out = offline.render(300);
    QVERIFY(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

// The render thread may still be inside the old graph when the main thread
// detaches a node; the buffer must outlive that render and then go away.
void TestAudioEngine::detachedBufferIsFreedAfterTheRenderLetGo()
{
    OfflineEngine offline;
    // Watches the buffer without keeping it alive.
    std::weak_ptr<AudioPCMBuffer> released;
    {
        auto node = std::make_unique<AudioPlayerNode>();
        auto buffer = bufferOf(ramp(1000, 1.0f));
        released = buffer;
        // Moved in, so that the test itself holds no reference that would keep the buffer alive.
        offline.add(*node, std::move(buffer), 1.0f);
        QVERIFY(offline.engine.start());
        // Lets the render side take up the graph with this node in it; otherwise there would be no
        // old graph to hold the buffer.
        offline.render(100);
        node->reset();
        offline.engine.detach(node.get());
        QCOMPARE(offline.engine.attachedNodeCount(), 0);
    }
    // The node is gone, but nothing has been rendered since it was detached, so the render side
    // may still refer to the buffer.
    QVERIFY2(!released.expired(), "freed while the render thread could still read it");
    // This render moves on to the graph without the node and so lets go of the buffer.
    const auto out = offline.render(100);
    QVERIFY(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
    // The release need not happen within the render call, so this keeps processing events and
    // checks again until the time limit.
    QTRY_VERIFY(released.expired());
}

void TestAudioEngine::startCanFailAndIsHarmlessWhenRunning()
{
    OfflineEngine offline;
    offline.output->setRefusesToStart(true);
    QString error;
    QVERIFY(!offline.engine.start(&error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!offline.engine.isRunning());

    offline.output->setRefusesToStart(false);
    QVERIFY(offline.engine.start());
    // The output would refuse now, so success shows that starting a running engine does not depend
    // on starting the output again.
    offline.output->setRefusesToStart(true);
    QVERIFY(offline.engine.start());
    QVERIFY(offline.engine.isRunning());
}

void TestAudioEngine::connectWantsAnAttachedNodeInTheEngineFormat()
{
    OfflineEngine offline;
    AudioEngine other{std::make_unique<OfflineAudioOutput>()};
    AudioPlayerNode node;
    // Refused in turn: a node that is not attached, a sample rate other than the engine's, and the
    // mixer of another engine. Only then do all three conditions hold.
    QVERIFY(!offline.engine.connect(&node, offline.engine.mainMixerNode(), AudioFormat::standard()));
    offline.engine.attach(&node);
    QVERIFY(!offline.engine.connect(&node, offline.engine.mainMixerNode(), AudioFormat{48000, 2}));
    QVERIFY(!offline.engine.connect(&node, other.mainMixerNode(), AudioFormat::standard()));
    QVERIFY(offline.engine.connect(&node, offline.engine.mainMixerNode(), AudioFormat::standard()));

    // Attaching to a second engine takes the node away from the first, so it belongs to one engine
    // at a time.
    other.attach(&node);
    QCOMPARE(offline.engine.attachedNodeCount(), 0);
    QCOMPARE(node.engine(), &other);
}

void TestAudioEngine::levelsStayBetweenZeroAndOne()
{
    AudioEngine engine{std::make_unique<OfflineAudioOutput>()};
    AudioPlayerNode node;
    // Values outside the range are held at the nearer limit, not refused: 1.5 becomes 1 and -0.5
    // becomes 0.
    node.setVolume(1.5f);
    QCOMPARE(node.volume(), 1.0f);
    node.setVolume(-0.5f);
    QCOMPARE(node.volume(), 0.0f);
    QCOMPARE(engine.mainMixerNode()->outputVolume(), 1.0f);
    engine.mainMixerNode()->setOutputVolume(-1.0f);
    QCOMPARE(engine.mainMixerNode()->outputVolume(), 0.0f);
}

QTEST_GUILESS_MAIN(TestAudioEngine)
#include "tst_audioengine.moc"
