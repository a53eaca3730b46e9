/*
 * Decodes MP3 files with mpg123 into the engine's stereo float format, passing them through soxr
 * when their rate differs. Opening checks the path, restricts the decoder to float output, scans
 * the stream for its length and keeps the decoder handle. Reading rewinds that handle and fills
 * the caller's buffer, so it can be repeated. The handle holds the decoding position, so two reads
 * on one object must not overlap.
 */
#include "platform/audio/AudioFile.h"

#include "platform/audio/AudioPCMBuffer.h"
#include "platform/files/DataRootFiles.h"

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

// Also runs on each early return of open once the handle exists, so the error paths there need no
// cleanup of their own.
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
    // The library is set up once per process, even when several threads open their first file at
    // the same time.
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
    // Clears the accepted output formats so that the loop below can allow float alone, at each
    // rate the decoder supports. The file keeps its own rate and channel count, and read can rely
    // on four-byte float samples.
    mpg123_format_none(mh);
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    // Opened through no link inside the data root; the decoder reopens the
    // open file itself, wherever its path now leads.
    QFile file;
    QString reason;
    if (!DataRootFiles::openForReading(file, path, &reason)) {
        setError(error, QStringLiteral("The file “%1” cannot be read: %2.").arg(path, reason));
        return nullptr;
    }
    // The decoder gets a descriptor of its own by opening this path, so the handle stays usable
    // after the QFile closes at the end of this function. The QFile must still be open when
    // mpg123_open runs.
    const QByteArray opened = "/proc/self/fd/" + QByteArray::number(file.handle());
    // The scan goes through the whole stream, so that mpg123_length below gives a counted length
    // and not an estimate.
    if (mpg123_open(mh, opened.constData()) != MPG123_OK || mpg123_scan(mh) != MPG123_OK) {
        setError(error, QStringLiteral("The file “%1” is not MP3 audio: %2").arg(path, mpg123Error(mh)));
        return nullptr;
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // The range checks also protect the division by the rate below and the mono or stereo layout
    // that read assumes.
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels < 1 || channels > 2) {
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
    // Converts the length to output frames: 480000 frames at 48000 Hz last 10 seconds and become
    // 441000 at 44100 Hz.
    const qint64 length = rate == long(outputRate)
        ? sourceLength
        : qint64(std::llround(double(sourceLength) * outputRate / double(rate)));
    return std::unique_ptr<AudioFile>(new AudioFile(std::move(handle), rate, channels, sourceLength, length));
}

bool AudioFile::read(AudioPCMBuffer &buffer, QString *error)
{
    // Emptied first, so that a failure before decoding starts does not leave an earlier length in
    // place.
    buffer.setFrameLength(0);
    if (buffer.format() != processingFormat()) {
        setError(error, QStringLiteral("The buffer is not in the engine's format."));
        return false;
    }
    mpg123_handle *mh = m_handle.get();
    // Each call decodes from the first frame, wherever the previous one stopped.
    if (mpg123_seek(mh, 0, SEEK_SET) < 0) {
        setError(error, mpg123Error(mh));
        return false;
    }

    // Frames go into the buffer with the file's channel count (mono packed at
    // the front) and are spread to stereo at the end. Other rates pass through
    // the resampler in chunks, so no second copy of the whole file is made.
    const size_t channels = size_t(m_sourceChannels);
    // Counted in frames. The buffer has room for two floats per frame, so packed mono takes up at
    // most its first half.
    const size_t capacity = buffer.frameCapacity();
    float *out = buffer.data();
    size_t written = 0;
    std::unique_ptr<soxr, decltype(&soxr_delete)> resampler(nullptr, soxr_delete);
    // When the rates match, the resampler stays null, and that is what selects direct decoding
    // into the buffer in the loop below.
    if (m_sourceRate != long(processingFormat().sampleRate)) {
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
        const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
        soxr_error_t soxrError = nullptr;
        resampler.reset(soxr_create(double(m_sourceRate), processingFormat().sampleRate, unsigned(channels), &soxrError,
                                    &io, &quality, nullptr));
        if (soxrError) {
            setError(error, QString::fromUtf8(soxrError));
            return false;
        }
    }
    std::vector<float> chunk(resampler ? 16384 * channels : 0);

    bool failed = false;
    bool ended = false;
    while (written < capacity && !ended) {
        float *target = resampler ? chunk.data() : out + written * channels;
        const size_t frameRoom = resampler ? chunk.size() / channels : capacity - written;
        size_t bytes = 0;
        const int result
            = mpg123_read(mh, reinterpret_cast<unsigned char *>(target), frameRoom * channels * sizeof(float), &bytes);
        // A stereo frame is 8 bytes, so 4096 bytes make 512 frames.
        const size_t frames = bytes / (channels * sizeof(float));
        // The final result can still come with bytes, so this only marks the end and the frames
        // counted above are processed below. A new format notice is not an error either.
        if (result == MPG123_DONE || (result == MPG123_OK && bytes == 0)) {
            ended = true;
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            setError(error, mpg123Error(mh));
            failed = true;
            ended = true;
        }
        if (!resampler) {
            written += frames;
            continue;
        }
        size_t offset = 0;
        // The resampler may take only part of the input, so its input and output counts advance
        // separately. It can also take frames and give none back yet.
        while (offset < frames && written < capacity) {
            size_t used = 0;
            size_t produced = 0;
            soxr_process(resampler.get(), chunk.data() + offset * channels, frames - offset, &used,
                         out + written * channels, capacity - written, &produced);
            offset += used;
            written += produced;
            // With no input taken and no output given, another call would not get further, and the
            // loop would never end.
            if (used == 0 && produced == 0)
                break;
        }
        // At the end, no input flushes what the resampler still holds.
        size_t produced = ended ? 1 : 0;
        // The starting value of 1 only lets the first flush happen. Each call then replaces it,
        // and 0 means that the resampler is empty.
        while (produced > 0 && written < capacity) {
            soxr_process(resampler.get(), nullptr, 0, nullptr, out + written * channels, capacity - written, &produced);
            written += produced;
        }
    }

    if (channels == 1) {
        // Runs backwards because source and target share memory. With samples a, b, c the last
        // goes to places 4 and 5, then b to 2 and 3, then a to 0 and 1. Going forwards, a would
        // overwrite b before b was read.
        for (size_t i = written; i-- > 0;) {
            out[2 * i] = out[i];
            out[2 * i + 1] = out[i];
        }
    }
    // The cast loses nothing, as written never exceeds the capacity, itself a quint32.
    buffer.setFrameLength(quint32(written));
    return !failed;
}
