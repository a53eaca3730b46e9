/*
 * Builds the media objects once and wires them to the shared centres and the shared audio session.
 * The objects created here are children of the owner and live as long as it does, so no pointer to
 * them is kept.
 */
#include "platform/media/SystemMediaServices.h"

#include "platform/audio/AudioSession.h"
#include "platform/media/AudioOutputInterruptionSource.h"
#include "platform/media/AudioSessionInterruptionCenter.h"
#include "platform/media/MprisPlayer.h"
#include "platform/media/NowPlayingInfoCenter.h"
#include "platform/media/OtherMediaPlayers.h"
#include "platform/media/OutsideAudioPolicy.h"
#include "platform/media/RemoteCommandCenter.h"
#include "platform/media/SleepInterruptionSource.h"

void startSystemMediaServices(QObject *owner, std::function<void()> raiseWindow)
{
    auto *player = new MprisPlayer(NowPlayingInfoCenter::defaultCenter(), RemoteCommandCenter::sharedCommandCenter(),
                                   ArtworkFiles(), owner);
    // Has to come before the policy is built, because the policy's constructor may publish the
    // player at once.
    player->setRaise(std::move(raiseWindow));
    const QDBusConnection bus = QDBusConnection::sessionBus();
    auto *otherPlayers = new OtherMediaPlayers(bus, OtherMediaPlayers::mprisNamePrefix, owner);
    new OutsideAudioPolicy(AudioSession::sharedInstance(), *player, bus, MprisPlayer::defaultServiceName, *otherPlayers,
                           owner);

    auto &interruptions = AudioSessionInterruptionCenter::defaultCenter();
    auto *sleep = new SleepInterruptionSource(interruptions, QDBusConnection::systemBus(), owner);
    // A source that could not subscribe would never report a sleep, so it is not kept.
    if (!sleep->isListening())
        delete sleep;
    AudioOutputInterruptionSource::watchSystemOutputs(interruptions, owner);
}
