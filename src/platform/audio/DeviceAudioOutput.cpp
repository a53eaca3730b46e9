#include "platform/audio/DeviceAudioOutput.h"

#include "platform/LogCategories.h"
#include "platform/audio/AudioOutputDevices.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype bytesPerFrame = 2 * qsizetype(sizeof(float));

// The pull device of the sink: every read renders the next frames.
class RenderDevice : public QIODevice
{
public:
    explicit RenderDevice(AudioOutput::RenderFunction render)
        : m_render(std::move(render))
    {
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qsizetype frames = qsizetype(maxSize / bytesPerFrame);
        if (frames <= 0)
            return 0;
        if (qsizetype(m_scratch.size()) < frames * 2)
            m_scratch.resize(size_t(frames) * 2);
        m_render(m_scratch.data(), frames);
        std::memcpy(data, m_scratch.data(), size_t(frames * bytesPerFrame));
        return frames * bytesPerFrame;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    AudioOutput::RenderFunction m_render;
    std::vector<float> m_scratch;
};

} // namespace

// Lives on the audio thread; every member is used there only.
class DeviceAudioWorker : public QObject
{
public:
    bool start(const AudioOutput::RenderFunction &render, QString *error)
    {
        if (m_sink) {
            m_sink->resume();
            return true;
        }
        if (m_silentTimer) {
            startPacing();
            return true;
        }
        m_render = render;
        const QAudioDevice device = chosenDevice();
        if (device.isNull()) {
            openSilentOutput();
            return true;
        }
        return openSink(device, error);
    }

    // Plays on the device from now on. A running sink is replaced by one on
    // the new device, fed by the same render function, so every sound goes
    // on from where it stood; a paused one stays paused.
    void moveTo(const QByteArray &deviceId)
    {
        // A resume on the same output keeps its sink.
        if (deviceId == m_deviceId)
            return;
        m_deviceId = deviceId;
        if (!m_sink)
            return;
        const bool wasPaused = m_sink->state() == QAudio::SuspendedState;
        m_sink->stop();
        m_sink.reset();
        m_device.reset();
        QString error;
        if (!openSink(chosenDevice(), &error))
            return;
        if (wasPaused)
            m_sink->suspend();
    }

    void pause()
    {
        if (m_sink)
            m_sink->suspend();
        if (m_silentTimer)
            m_silentTimer->stop();
    }

    void close()
    {
        if (m_sink)
            m_sink->stop();
        m_sink.reset();
        m_device.reset();
        m_silentTimer.reset();
    }

    std::atomic<bool> isSilent { false };

private:
    // The chosen device while the system offers it, otherwise the default.
    QAudioDevice chosenDevice() const
    {
        if (!m_deviceId.isEmpty()) {
            for (const QAudioDevice &device : QMediaDevices::audioOutputs()) {
                if (device.id() == m_deviceId)
                    return device;
            }
        }
        return QMediaDevices::defaultAudioOutput();
    }

    bool openSink(const QAudioDevice &device, QString *error)
    {
        QAudioFormat format;
        format.setSampleRate(int(AudioFormat::standard().sampleRate));
        format.setChannelCount(AudioFormat::standard().channelCount);
        format.setSampleFormat(QAudioFormat::Float);
        if (!device.isFormatSupported(format)) {
            *error = QStringLiteral("The audio output “%1” does not play 44.1 kHz stereo float audio.")
                         .arg(device.description());
            return false;
        }
        auto sink = std::make_unique<QAudioSink>(device, format);
        // About 80 ms: short enough that pausing is heard at once.
        sink->setBufferSize(3528 * bytesPerFrame);
        auto pullDevice = std::make_unique<RenderDevice>(m_render);
        pullDevice->open(QIODevice::ReadOnly);
        sink->start(pullDevice.get());
        if (sink->error() != QAudio::NoError) {
            *error = QStringLiteral("The audio output “%1” refused to start.").arg(device.description());
            sink->stop();
            return false;
        }
        m_device = std::move(pullDevice);
        m_sink = std::move(sink);
        return true;
    }

    void openSilentOutput()
    {
        m_silentTimer = std::make_unique<QTimer>();
        m_silentTimer->setTimerType(Qt::PreciseTimer);
        m_silentTimer->setInterval(10);
        m_silentTimer->callOnTimeout([this] { renderDueFrames(); });
        isSilent = true;
        startPacing();
    }

    void startPacing()
    {
        m_clock.start();
        m_framesRendered = 0;
        m_silentTimer->start();
    }

    // Renders as many frames as real time has asked for since the start.
    void renderDueFrames()
    {
        const qint64 due = m_clock.nsecsElapsed() * qint64(AudioFormat::standard().sampleRate) / 1000000000;
        constexpr qsizetype chunk = 4096;
        if (m_scratch.size() < size_t(chunk) * 2)
            m_scratch.resize(size_t(chunk) * 2);
        while (m_framesRendered < due) {
            const qsizetype frames = qsizetype(std::min<qint64>(chunk, due - m_framesRendered));
            m_render(m_scratch.data(), frames);
            m_framesRendered += frames;
        }
    }

    QByteArray m_deviceId;
    std::unique_ptr<RenderDevice> m_device;
    std::unique_ptr<QAudioSink> m_sink;
    AudioOutput::RenderFunction m_render;
    std::unique_ptr<QTimer> m_silentTimer;
    QElapsedTimer m_clock;
    qint64 m_framesRendered = 0;
    std::vector<float> m_scratch;
};

DeviceAudioOutput::DeviceAudioOutput()
{
    m_thread.setObjectName(QStringLiteral("audio render"));
}

DeviceAudioOutput::~DeviceAudioOutput()
{
    if (!m_worker)
        return;
    QMetaObject::invokeMethod(m_worker, [this] { m_worker->close(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

bool DeviceAudioOutput::start(const RenderFunction &render, QString *error)
{
    if (!m_worker) {
        m_worker = new DeviceAudioWorker;
        m_worker->moveToThread(&m_thread);
        m_thread.start(QThread::TimeCriticalPriority);
    }
    QString failure;
    bool started = false;
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            m_worker->moveTo(m_deviceId);
            started = m_worker->start(render, &failure);
        },
        Qt::BlockingQueuedConnection);
    if (!started)
        qCDebug(lcAudio) << "The audio output did not start:" << failure;
    if (!started && error)
        *error = failure;
    return started;
}

void DeviceAudioOutput::pause()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [this] { m_worker->pause(); }, Qt::BlockingQueuedConnection);
}

QByteArray DeviceAudioOutput::deviceId() const
{
    return m_deviceId;
}

void DeviceAudioOutput::setDeviceId(const QByteArray &chosen)
{
    const QList<AudioOutputDevice> devices = AudioOutputDevices::current();
    const bool isOffered = std::any_of(devices.begin(), devices.end(),
                                       [&](const AudioOutputDevice &device) { return device.id == chosen; });
    const QByteArray id = isOffered ? chosen : QByteArray();
    if (id == m_deviceId)
        return;
    m_deviceId = id;
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [this, id] { m_worker->moveTo(id); }, Qt::BlockingQueuedConnection);
    followDevices();
}

void DeviceAudioOutput::followDevices()
{
    if (!m_devices && !m_deviceId.isEmpty()) {
        m_devices = std::make_unique<AudioOutputDevices>();
        QObject::connect(m_devices.get(), &AudioOutputDevices::changed, m_devices.get(), [this] {
            // The chosen output went away: back to the system's default.
            for (const AudioOutputDevice &device : m_devices->devices()) {
                if (device.id == m_deviceId)
                    return;
            }
            setDeviceId({});
        });
    }
}

bool DeviceAudioOutput::isSilent() const
{
    return m_worker && m_worker->isSilent;
}
