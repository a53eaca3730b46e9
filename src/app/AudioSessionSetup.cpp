/*
 * Picks the category options from the flag, then sets the playback category and activates the
 * session.
 */
#include "app/AudioSessionSetup.h"

#include "platform/audio/AudioSession.h"
#include "platform/console/Console.h"

void setUpAudioSession(bool isOutsideAudioAllowed)
{
    AudioSession &session = AudioSession::sharedInstance();
    const AudioSession::CategoryOptions options = isOutsideAudioAllowed
        ? AudioSession::CategoryOptions(AudioSession::MixWithOthers)
        : AudioSession::CategoryOptions();
    QString error;
    // The test stops at the first step that fails, so the printed error is that step's.
    if (!session.setCategory(AudioSession::Category::Playback, options, &error) || !session.setActive(true, &error))
        Console::printError(error);
}
