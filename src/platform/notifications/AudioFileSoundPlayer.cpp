/*
 * Decodes a sound file into one buffer and plays it through an engine that is built on the first
 * playable sound and reused afterwards. A single-shot timer, restarted for each sound, stops the
 * node and pauses the engine.
 */
#include "platform/notifications/AudioFileSoundPlayer.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioPCMBuffer.h"
#include "platform/audio/AudioPlayerNode.h"

#include <cmath>

AudioFileSoundPlayer::AudioFileSoundPlayer(std::unique_ptr<AudioOutput> output)
    : m_output(std::move(output))
{
    m_end.setSingleShot(true);
    m_end.callOnTimeout([this] {
        m_node->stop();
        m_engine->pause();
    });
}

// Defined here because the header only forward-declares the engine and node types, which
// unique_ptr needs complete to delete.
AudioFileSoundPlayer::~AudioFileSoundPlayer() = default;

void AudioFileSoundPlayer::play(const QString &filePath)
{
    const auto file = AudioFile::open(filePath);
    if (!file)
        return;
    const auto buffer = AudioPCMBuffer::create(file->processingFormat(), quint32(file->length()));
    if (!buffer || !file->read(*buffer))
        return;
    // The output is moved into the engine, so this can happen only once.
    if (!m_engine) {
        m_engine = std::make_unique<AudioEngine>(std::move(m_output));
        m_node = std::make_unique<AudioPlayerNode>();
        m_engine->attach(m_node.get());
        m_engine->connect(m_node.get(), m_engine->mainMixerNode(), AudioFormat::standard());
    }
    m_node->stop();
    m_node->scheduleBuffer(buffer, AudioPlayerNode::BufferOptions::None);
    if (!m_engine->start())
        return;
    m_node->play();
    // For example, 22050 frames at 44100 Hz last 0.5 s, which gives a timer of 500 + 500 = 1000
    // ms.
    const double seconds = double(buffer->frameLength()) / buffer->format().sampleRate;
    // A little longer than the sound, so its last frames reach the output.
    m_end.start(int(std::ceil(seconds * 1000)) + 500);
}
