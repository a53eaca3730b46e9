#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/audio/SoundServer.h"

#include <QMetaObject>

#include <atomic>
#include <vector>

struct pa_stream;
struct pa_time_event;

// The sound server's default output, or the one chosen, as one playback
// stream rendered on the audio thread (SoundServer), so the main thread may
// block without a dropout. The stream survives the desktop around it: when it
// ends (its output went, the server restarted) a new one takes over on the
// default output as soon as one can be heard. While none can (a machine
// without a sound server, a server without outputs) the frames go into a
// silent output paced in real time, so playback goes on the same everywhere.
// A pause corks the stream: the server spends nothing on it. A chosen output
// that goes away hands the playback back to the default.
class DeviceAudioOutput : public AudioOutput, private SoundServer::Client
{
public:
    DeviceAudioOutput();
    ~DeviceAudioOutput() override;

    // Never refuses: where no output can be heard, the silent one plays.
    bool start(const RenderFunction &render, QString *error) override;
    void pause() override;
    QByteArray deviceId() const override;
    void setDeviceId(const QByteArray &id) override;

    // Whether the frames go into the silent real-time output now.
    bool isSilent() const { return m_isSilent; }

private:
    // On the audio thread or under its lock.
    void serverChanged() override;
    void follow();
    void openStream();
    void closeStream();
    void setCorked(bool isCorked);
    void startPacing();
    void stopPacing();
    void renderDueFrames();
    void retryLater();

    static void streamStateChanged(pa_stream *stream, void *self);
    static void streamWritable(pa_stream *stream, size_t bytes, void *self);
    static void paceDue(struct pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self);
    static void retryDue(struct pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self);

    SoundServer &m_server;
    // Written under the lock; the main thread also reads them.
    RenderFunction m_render;
    bool m_isRunning = false;
    QByteArray m_deviceId;
    // The audio thread's own, under the lock.
    pa_stream *m_stream = nullptr;
    bool m_streamWasReady = false;
    bool m_isCorked = false;
    pa_time_event *m_pacing = nullptr;
    pa_time_event *m_retry = nullptr;
    quint64 m_pacingStart = 0;
    qint64 m_framesPaced = 0;
    std::vector<float> m_scratch;
    std::atomic<bool> m_isSilent{false};
    // On the main thread: sees a chosen output go.
    QMetaObject::Connection m_followsDevices;
};
