/*
 * Keeps the last written information and playback state and signals when a write differs from what
 * is stored.
 */
#include "platform/media/NowPlayingInfoCenter.h"

NowPlayingInfoCenter::NowPlayingInfoCenter(QObject *parent)
    : QObject(parent)
{
}

NowPlayingInfoCenter &NowPlayingInfoCenter::defaultCenter()
{
    static NowPlayingInfoCenter center;
    return center;
}

void NowPlayingInfoCenter::setNowPlayingInfo(const NowPlayingInfo &info)
{
    // Before the first write m_info is empty, so even a default-constructed info counts as a
    // change.
    if (m_info == info)
        return;
    m_info = info;
    emit nowPlayingInfoChanged();
}

void NowPlayingInfoCenter::setPlaybackState(NowPlayingPlaybackState state)
{
    if (m_playbackState == state)
        return;
    m_playbackState = state;
    emit playbackStateChanged();
}
