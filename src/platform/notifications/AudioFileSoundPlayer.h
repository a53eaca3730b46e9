#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/notifications/NotificationSoundPlayer.h"

#include <QTimer>

#include <memory>

class AudioEngine;
class AudioPlayerNode;

// Plays a sound file of the package through an audio output: the file is
// decoded whole, played once on an engine of its own, and the engine pauses
// when the sound has ended. The output opens on the first sound.
class AudioFileSoundPlayer : public NotificationSoundPlayer
{
public:
    // Without an output it plays to the system's audio output.
    explicit AudioFileSoundPlayer(std::unique_ptr<AudioOutput> output = nullptr);
    ~AudioFileSoundPlayer() override;

    void play(const QString &filePath) override;

private:
    std::unique_ptr<AudioOutput> m_output;
    std::unique_ptr<AudioEngine> m_engine;
    std::unique_ptr<AudioPlayerNode> m_node;
    QTimer m_end;
};
