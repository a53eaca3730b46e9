#include "platform/audio/DeviceAudioOutput.h"

#include "platform/LogCategories.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <algorithm>

namespace {

constexpr size_t bytesPerFrame = size_t(AudioFormat::standard().channelCount) * sizeof(float);
// About 80 ms of sound between the render and the speaker: short enough that
// a pause is heard at once. The server counts it in bytes of the stream's own
// format.
constexpr pa_usec_t bufferLatency = 80 * PA_USEC_PER_MSEC;
// The silent output renders what real time asks for at this pace.
constexpr pa_usec_t pacingInterval = 10 * PA_USEC_PER_MSEC;
// A stream the server refused is asked for again after this pause.
constexpr pa_usec_t retryDelay = 500 * PA_USEC_PER_MSEC;

} // namespace

DeviceAudioOutput::DeviceAudioOutput()
    : m_server(SoundServer::shared())
{
    SoundServer::Lock lock(m_server);
    m_server.addClient(this);
}

DeviceAudioOutput::~DeviceAudioOutput()
{
    QObject::disconnect(m_followsDevices);
    SoundServer::Lock lock(m_server);
    m_server.removeClient(this);
    stopPacing();
    if (m_retry)
        m_server.api()->time_free(m_retry);
    closeStream();
}

bool DeviceAudioOutput::start(const RenderFunction &render, QString *)
{
    SoundServer::Lock lock(m_server);
    m_render = render;
    m_isRunning = true;
    follow();
    return true;
}

void DeviceAudioOutput::pause()
{
    SoundServer::Lock lock(m_server);
    m_isRunning = false;
    follow();
}

QByteArray DeviceAudioOutput::deviceId() const
{
    return m_deviceId;
}

void DeviceAudioOutput::setDeviceId(const QByteArray &chosen)
{
    const QList<AudioOutputDevice> devices = m_server.outputs();
    const bool isOffered = std::any_of(devices.begin(), devices.end(),
                                       [&](const AudioOutputDevice &device) { return device.id == chosen; });
    const QByteArray id = isOffered ? chosen : QByteArray();
    if (id == m_deviceId)
        return;
    {
        SoundServer::Lock lock(m_server);
        m_deviceId = id;
        // The stream itself moves, so the sound goes on without a break.
        pa_context *context = m_server.readyContext();
        const QByteArray &target = id.isEmpty() ? m_server.defaultSinkName() : id;
        if (context && m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY && !target.isEmpty()) {
            if (pa_operation *move = pa_context_move_sink_input_by_name(context, pa_stream_get_index(m_stream),
                                                                        target.constData(), nullptr, nullptr))
                pa_operation_unref(move);
        }
    }
    if (!m_followsDevices && !m_deviceId.isEmpty()) {
        m_followsDevices = QObject::connect(&m_server, &SoundServer::changed, &m_server, [this] {
            // The chosen output went away: back to the server's default.
            const QList<AudioOutputDevice> offered = m_server.outputs();
            if (std::none_of(offered.begin(), offered.end(),
                             [this](const AudioOutputDevice &device) { return device.id == m_deviceId; }))
                setDeviceId({});
        });
    }
}

void DeviceAudioOutput::serverChanged()
{
    follow();
}

// Brings the stream in line with what is asked: while running, a stream on
// an output that can be heard, else the silent output; while paused, the
// stream corked and nothing rendered.
void DeviceAudioOutput::follow()
{
    if (!m_isRunning) {
        stopPacing();
        setCorked(true);
        return;
    }
    if (!m_stream && !m_retry && m_server.canPlay())
        openStream();
    if (m_stream) {
        setCorked(false);
        return;
    }
    startPacing();
}

void DeviceAudioOutput::openStream()
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, uint32_t(AudioFormat::standard().sampleRate),
                              uint8_t(AudioFormat::standard().channelCount)};
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    m_stream = pa_stream_new_with_proplist(m_server.readyContext(), "Mix", &spec, nullptr, properties);
    pa_proplist_free(properties);
    if (!m_stream) {
        retryLater();
        return;
    }
    m_streamWasReady = false;
    m_isCorked = false;
    pa_stream_set_state_callback(m_stream, &DeviceAudioOutput::streamStateChanged, this);
    pa_stream_set_write_callback(m_stream, &DeviceAudioOutput::streamWritable, this);
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(pa_usec_to_bytes(bufferLatency, &spec));
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    const char *device = m_deviceId.isEmpty() ? nullptr : m_deviceId.constData();
    if (pa_stream_connect_playback(m_stream, device, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        closeStream();
        retryLater();
    }
}

void DeviceAudioOutput::closeStream()
{
    if (!m_stream)
        return;
    pa_stream *stream = m_stream;
    m_stream = nullptr;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

void DeviceAudioOutput::setCorked(bool isCorked)
{
    if (!m_stream || m_isCorked == isCorked || pa_stream_get_state(m_stream) != PA_STREAM_READY)
        return;
    if (pa_operation *cork = pa_stream_cork(m_stream, isCorked, nullptr, nullptr)) {
        pa_operation_unref(cork);
        m_isCorked = isCorked;
    }
}

void DeviceAudioOutput::streamStateChanged(pa_stream *stream, void *self)
{
    auto *output = static_cast<DeviceAudioOutput *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        output->m_streamWasReady = true;
        output->stopPacing();
        // A pause that came while the stream was made.
        if (!output->m_isRunning)
            output->setCorked(true);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED: {
        // Its output went or the server ended it. One that never played is
        // not asked for again at once, so a server that keeps refusing is not
        // asked in a loop.
        const bool hadPlayed = output->m_streamWasReady;
        qCDebug(lcAudio) << "The sound server ended the mix's stream:"
                         << pa_strerror(pa_context_errno(pa_stream_get_context(stream)));
        output->closeStream();
        if (!hadPlayed)
            output->retryLater();
        output->follow();
        break;
    }
    default:
        break;
    }
}

void DeviceAudioOutput::streamWritable(pa_stream *stream, size_t bytes, void *self)
{
    auto *output = static_cast<DeviceAudioOutput *>(self);
    // A request that was on its way when the stream was corked: a paused mix
    // renders nothing.
    if (!output->m_isRunning || !output->m_render)
        return;
    while (bytes >= bytesPerFrame) {
        void *data = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(stream, &data, &size) < 0 || !data)
            return;
        size = std::min(size, bytes) / bytesPerFrame * bytesPerFrame;
        if (size == 0) {
            pa_stream_cancel_write(stream);
            return;
        }
        output->m_render(static_cast<float *>(data), qsizetype(size / bytesPerFrame));
        pa_stream_write(stream, data, size, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= size;
    }
}

void DeviceAudioOutput::startPacing()
{
    if (m_pacing)
        return;
    m_isSilent = true;
    m_pacingStart = pa_rtclock_now();
    m_framesPaced = 0;
    const timeval due = SoundServer::dueIn(pacingInterval);
    m_pacing = m_server.api()->time_new(m_server.api(), &due, &DeviceAudioOutput::paceDue, this);
}

void DeviceAudioOutput::stopPacing()
{
    if (!m_pacing)
        return;
    m_server.api()->time_free(m_pacing);
    m_pacing = nullptr;
    m_isSilent = false;
}

void DeviceAudioOutput::paceDue(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *self)
{
    auto *output = static_cast<DeviceAudioOutput *>(self);
    output->renderDueFrames();
    const timeval due = SoundServer::dueIn(pacingInterval);
    api->time_restart(event, &due);
}

// Renders as many frames as real time has asked for since pacing began.
void DeviceAudioOutput::renderDueFrames()
{
    const qint64 due
        = qint64((pa_rtclock_now() - m_pacingStart) * AudioFormat::standard().sampleRate / PA_USEC_PER_SEC);
    constexpr qsizetype chunk = 4096;
    if (m_scratch.size() < size_t(chunk) * 2)
        m_scratch.resize(size_t(chunk) * 2);
    while (m_framesPaced < due) {
        const qsizetype frames = qsizetype(std::min<qint64>(chunk, due - m_framesPaced));
        m_render(m_scratch.data(), frames);
        m_framesPaced += frames;
    }
}

void DeviceAudioOutput::retryLater()
{
    if (m_retry)
        return;
    const timeval due = SoundServer::dueIn(retryDelay);
    m_retry = m_server.api()->time_new(m_server.api(), &due, &DeviceAudioOutput::retryDue, this);
}

void DeviceAudioOutput::retryDue(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *self)
{
    auto *output = static_cast<DeviceAudioOutput *>(self);
    api->time_free(event);
    output->m_retry = nullptr;
    output->follow();
}
