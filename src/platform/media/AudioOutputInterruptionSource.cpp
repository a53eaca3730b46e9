/*
 * Translates the sound server's state into the noOutput cause of the interruption center. The
 * constructor reports the starting state, and setOutputAvailable then reports changes only. The
 * center is held by reference and must outlive the source.
 */
#include "platform/media/AudioOutputInterruptionSource.h"

#include "platform/media/AudioSessionInterruptionCenter.h"

#include "platform/audio/SoundServer.h"

namespace {

// Until the sound server has answered nothing is known, and nothing is
// interrupted.
bool canBeHeard(const SoundServer &server)
{
    return !server.hasAnswered() || server.isOutputAvailable();
}

} // namespace

AudioOutputInterruptionSource::AudioOutputInterruptionSource(AudioSessionInterruptionCenter &center,
                                                             bool isOutputAvailable, QObject *parent)
    : QObject(parent)
    , m_center(center)
    , m_isOutputAvailable(isOutputAvailable)
{
    // Without an output the session starts interrupted.
    m_center.setCauseHolds(AudioSessionInterruption::Cause::noOutput, !isOutputAvailable);
}

AudioOutputInterruptionSource *AudioOutputInterruptionSource::watchSystemOutputs(AudioSessionInterruptionCenter &center,
                                                                                 QObject *parent)
{
    const SoundServer &server = SoundServer::shared();
    auto *source = new AudioOutputInterruptionSource(center, canBeHeard(server), parent);
    // With the source as context, the connection ends when the source is destroyed, so the lambda
    // never uses a dead pointer.
    connect(&server, &SoundServer::changed, source,
            [source, &server] { source->setOutputAvailable(canBeHeard(server)); });
    return source;
}

void AudioOutputInterruptionSource::setOutputAvailable(bool isOutputAvailable)
{
    // The server's signal may come without a change in audibility, as when one output replaces
    // another; such a call ends here.
    if (isOutputAvailable == m_isOutputAvailable)
        return;
    m_isOutputAvailable = isOutputAvailable;
    m_center.setCauseHolds(AudioSessionInterruption::Cause::noOutput, !isOutputAvailable);
}
