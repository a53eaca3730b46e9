#pragma once

#include <QString>

// Plays a notification's sound once, when the app sounds it itself.
class NotificationSoundPlayer
{
public:
    virtual ~NotificationSoundPlayer() = default;

    // Plays the sound file from its start, in place of one still playing.
    // Failures are silent.
    virtual void play(const QString &filePath) = 0;
};
