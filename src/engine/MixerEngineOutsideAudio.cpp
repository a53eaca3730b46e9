/*
 * Asks the audio session to mix with other audio or not, restarts playback, and returns the mode
 * the session then reports.
 */
#include "engine/MixerEngine.h"

#include "platform/audio/AudioSession.h"
#include "platform/console/Console.h"
#include "platform/settings/UserDefaults.h"

bool MixerEngine::updateOutsideAudio(bool isAllowed)
{
    AudioSession &session = AudioSession::sharedInstance();
    const AudioSession::CategoryOptions options
        = isAllowed ? AudioSession::CategoryOptions(AudioSession::MixWithOthers) : AudioSession::CategoryOptions();
    QString error;
    if (!session.setCategory(AudioSession::Category::Playback, options, &error))
        Console::printError(error);

    restartPlayback();

    // The session's own state decides, not the request: if mixing was asked for but is not in
    // force, false is stored and returned.
    const bool isMixing = session.category() == AudioSession::Category::Playback
        && session.categoryOptions().testFlag(AudioSession::MixWithOthers);
    if (isMixing != isAllowed)
        UserDefaults::isOutsideAudioAllowed.set(isMixing);
    return isMixing;
}
