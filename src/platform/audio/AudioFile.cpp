#include "platform/audio/AudioFile.h"

#include "platform/audio/AudioPCMBuffer.h"

#include <QFile>
#include <QFileInfo>

#include <mpg123.h>
#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString mpg123Error(mpg123_handle *handle)
{
    return QString::fromUtf8(mpg123_strerror(handle));
}

} // namespace

void AudioFile::HandleDeleter::operator()(mpg123_handle_struct *handle) const
{
    mpg123_close(handle);
    mpg123_delete(handle);
}

AudioFile::AudioFile(Handle handle, long sourceRate, int sourceChannels, qint64 sourceLength, qint64 length)
    : m_handle(std::move(handle))
    , m_sourceRate(sourceRate)
    , m_sourceChannels(sourceChannels)
    , m_sourceLength(sourceLength)
    , m_length(length)
{
}

AudioFile::~AudioFile() = default;

std::unique_ptr<AudioFile> AudioFile::open(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        setError(error, QStringLiteral("The file “%1” does not exist.").arg(path));
        return nullptr;
    }
    if (!info.isFile() || !info.isReadable()) {
        setError(error, QStringLiteral("The file “%1” cannot be read.").arg(path));
        return nullptr;
    }

    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); });

    int result = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &result));
    if (!handle) {
        setError(error, QString::fromUtf8(mpg123_plain_strerror(result)));
        return nullptr;
    }
    mpg123_handle *mh = handle.get();
    // Gapless decoding is what makes the frame count exact; it is set
    // explicitly rather than trusted to the build's default.
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_format_none(mh);
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    if (mpg123_open(mh, QFile::encodeName(path).constData()) != MPG123_OK
        || mpg123_scan(mh) != MPG123_OK) {
        setError(error, QStringLiteral("The file “%1” is not MP3 audio: %2").arg(path, mpg123Error(mh)));
        return nullptr;
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate <= 0
        || channels < 1 || channels > 2) {
        setError(error, QStringLiteral("The file “%1” is not MP3 audio.").arg(path));
        return nullptr;
    }
    const qint64 sourceLength = mpg123_length(mh);
    if (sourceLength < 0) {
        setError(error, QStringLiteral("The length of “%1” cannot be read: %2").arg(path, mpg123Error(mh)));
        return nullptr;
    }
    if (double(sourceLength) / double(rate) > maximumDurationInSeconds) {
        setError(error, QStringLiteral("The file “%1” is longer than 30 minutes.").arg(path));
        return nullptr;
    }
    const double outputRate = AudioFormat::standard().sampleRate;
    const qint64 length = rate == long(outputRate)
        ? sourceLength
        : qint64(std::llround(double(sourceLength) * outputRate / double(rate)));
    return std::unique_ptr<AudioFile>(new AudioFile(std::move(handle), rate, channels, sourceLength, length));
}

bool AudioFile::read(AudioPCMBuffer &buffer, QString *error)
{
    buffer.setFrameLength(0);
    if (buffer.format() != processingFormat()) {
        setError(error, QStringLiteral("The buffer is not in the engine's format."));
        return false;
    }
    mpg123_handle *mh = m_handle.get();
    if (mpg123_seek(mh, 0, SEEK_SET) < 0) {
        setError(error, mpg123Error(mh));
        return false;
    }

    // Decode in the file's own rate and channel count.
    const bool resamples = m_sourceRate != long(processingFormat().sampleRate);
    const qint64 sourceFramesWanted = resamples
        ? m_sourceLength
        : std::min<qint64>(m_sourceLength, buffer.frameCapacity());
    std::vector<float> source;
    try {
        source.resize(size_t(sourceFramesWanted) * size_t(m_sourceChannels));
    } catch (const std::bad_alloc &) {
        setError(error, QStringLiteral("Not enough memory to decode the file."));
        return false;
    }
    const size_t bytesWanted = source.size() * sizeof(float);
    size_t bytesRead = 0;
    bool failed = false;
    while (bytesRead < bytesWanted) {
        size_t done = 0;
        const int result = mpg123_read(mh, reinterpret_cast<unsigned char *>(source.data()) + bytesRead,
                                       bytesWanted - bytesRead, &done);
        bytesRead += done;
        if (result == MPG123_DONE)
            break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            setError(error, mpg123Error(mh));
            failed = true;
            break;
        }
        if (done == 0 && result == MPG123_OK)
            break;
    }
    const size_t sourceFrames = bytesRead / (sizeof(float) * size_t(m_sourceChannels));

    // Convert to 44.1 kHz, then spread mono to both channels, in place.
    float *out = buffer.data();
    size_t frames = 0;
    if (resamples) {
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
        const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
        size_t consumed = 0;
        const soxr_error_t soxrError = soxr_oneshot(double(m_sourceRate), processingFormat().sampleRate,
                                                    unsigned(m_sourceChannels), source.data(), sourceFrames,
                                                    &consumed, out, buffer.frameCapacity(), &frames, &io,
                                                    &quality, nullptr);
        if (soxrError) {
            setError(error, QString::fromUtf8(soxrError));
            return false;
        }
    } else {
        frames = std::min<size_t>(sourceFrames, buffer.frameCapacity());
        std::copy_n(source.data(), frames * size_t(m_sourceChannels), out);
    }
    if (m_sourceChannels == 1) {
        for (size_t i = frames; i-- > 0;) {
            out[2 * i] = out[i];
            out[2 * i + 1] = out[i];
        }
    }
    buffer.setFrameLength(quint32(frames));
    return !failed;
}
