/*
 * Times the audio engine at two jobs, mixing twelve looping sounds and decoding an MP3, and sets a
 * plain C mix beside the first. Both mixes draw their samples from the same seeded noise and
 * advance by the same block size, so their times per iteration compare directly. Streams, nodes
 * and the MP3 are prepared before the timing loops, which leaves only the rendering, or the
 * opening and decoding, to be measured.
 */
#include "Mp3Fixture.h"
#include "mix_floor.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioPCMBuffer.h"
#include "platform/audio/AudioPlayerNode.h"
#include "platform/audio/OfflineAudioOutput.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr qsizetype blockFrames = 512;

// Fills an interleaved stereo buffer from a linear congruential generator, so a seed gives the
// same samples on every run; both mixes use seeds 1 to 12.
std::shared_ptr<AudioPCMBuffer> noise(quint32 frames, unsigned seed)
{
    auto buffer = AudioPCMBuffer::create(AudioFormat::standard(), frames);
    unsigned state = seed;
    for (quint32 i = 0; i < frames * 2; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits, 0 to 16777215, are centred and divided by 2^24, which gives values from
        // -0.5 to just under 0.5.
        buffer->data()[i] = float(int(state >> 8) - (1 << 23)) / float(1 << 24);
    }
    buffer->setFrameLength(frames);
    return buffer;
}

// Rendering a full mix of 12 looping 30-second sounds, block by block as the
// output pulls it. "core_percent" is the share of one core, in percent, that real-time
// playback takes.
void renderTwelveSoundMix(benchmark::State &state)
{
    // The engine takes ownership below; the raw pointer stays because the loop pulls blocks from
    // the output itself, so it must not be used once the engine is gone.
    auto *output = new OfflineAudioOutput;
    AudioEngine engine{std::unique_ptr<AudioOutput>(output)};
    std::vector<std::unique_ptr<AudioPlayerNode>> nodes;
    for (unsigned i = 0; i < 12; ++i) {
        auto node = std::make_unique<AudioPlayerNode>();
        engine.attach(node.get());
        engine.connect(node.get(), engine.mainMixerNode(), AudioFormat::standard());
        node->scheduleBuffer(noise(30 * 44100, i + 1), AudioPlayerNode::BufferOptions::Loops);
        node->setVolume(0.5f);
        node->play();
        nodes.push_back(std::move(node));
    }
    engine.mainMixerNode()->setOutputVolume(0.8f);
    engine.start();
    std::vector<float> block(blockFrames * 2);
    for (auto _ : state) {
        output->render(block.data(), blockFrames);
        benchmark::DoNotOptimize(block.data());
    }
    // Inverted, the rate becomes the time per block over a hundredth of the block's playing time:
    // 512 frames last 11.6 ms, so a block rendered in 0.116 ms counts as 1 percent.
    state.counters["core_percent"]
        = benchmark::Counter(double(blockFrames) / 44100.0 / 100.0,
                             benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(renderTwelveSoundMix);

// The floor of the one above: the same 12 streams and volumes, block by
// block with the same wrap at the end, summed by a plain C loop.
void renderTwelveSoundMixFloor(benchmark::State &state)
{
    constexpr quint32 frames = 30 * 44100;
    std::vector<std::shared_ptr<AudioPCMBuffer>> buffers;
    std::vector<const float *> streams;
    std::vector<float> volumes(12, 0.5f);
    for (unsigned i = 0; i < 12; ++i) {
        buffers.push_back(noise(frames, i + 1));
        streams.push_back(buffers.back()->data());
    }
    std::vector<const float *> block(12);
    std::vector<float> out(blockFrames * 2);
    quint32 position = 0;
    for (auto _ : state) {
        // Restarts once a whole block no longer fits: after 2583 blocks, the last 504 of the
        // 1323000 frames are skipped.
        if (position + blockFrames > frames)
            position = 0;
        for (unsigned i = 0; i < 12; ++i)
            block[i] = streams[i] + position * 2;
        mix_floor(out.data(), block.data(), volumes.data(), 12, blockFrames, 0.8f);
        position += blockFrames;
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(renderTwelveSoundMixFloor);

// Opening and decoding a 30-second stereo MP3 into the engine format.
void openAndDecodeThirtySeconds(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("thirty.mp3"));
    const Mp3Fixture::Options options{int(state.range(0)), 2, 128, true};
    // The length follows the sample rate, so both arguments give thirty seconds of sound.
    Mp3Fixture::write(path, Mp3Fixture::sine(30 * options.sampleRate, 441, 0.5f, options), options);
    for (auto _ : state) {
        auto file = AudioFile::open(path);
        auto buffer = AudioPCMBuffer::create(file->processingFormat(), quint32(file->length()));
        file->read(*buffer);
        benchmark::DoNotOptimize(buffer->data());
    }
}
BENCHMARK(openAndDecodeThirtySeconds)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond);

} // namespace
