#include "platform/media/SystemMediaServices.h"

#include "platform/media/AudioOutputInterruptionSource.h"
#include "platform/media/AudioSessionInterruptionCenter.h"
#include "platform/media/MprisPlayer.h"
#include "platform/media/NowPlayingInfoCenter.h"
#include "platform/media/RemoteCommandCenter.h"
#include "platform/media/SleepInterruptionSource.h"

void startSystemMediaServices(QObject *owner)
{
    auto *player = new MprisPlayer(NowPlayingInfoCenter::defaultCenter(), RemoteCommandCenter::sharedCommandCenter(),
                                   ArtworkFiles(), owner);
    if (!player->publish(QDBusConnection::sessionBus()))
        delete player;

    auto &interruptions = AudioSessionInterruptionCenter::defaultCenter();
    auto *sleep = new SleepInterruptionSource(interruptions, QDBusConnection::systemBus(), owner);
    if (!sleep->isListening())
        delete sleep;
    AudioOutputInterruptionSource::watchSystemOutputs(interruptions, owner);
}
