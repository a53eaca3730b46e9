#pragma once

#include "platform/audio/AudioFormat.h"

#include <QString>

#include <memory>

class AudioPCMBuffer;
struct mpg123_handle_struct;

// An MP3 file opened for reading. Decoding is gapless, so the frame count is
// exact (encoder delay and padding removed) and a decoded loop repeats without
// a gap. Frames are read in the engine's one format, 44.1 kHz stereo float:
// other rates are resampled and mono is spread to both channels.
class AudioFile
{
public:
    // Files whose decoded audio would take more frames than this (128 MiB in
    // the processing format, 6 min 20 s) are refused: a file is decoded whole,
    // and a small file of low-rate frames would else take hundreds of
    // megabytes.
    static constexpr qint64 maximumFrameCount = qint64(1) << 24;
    static constexpr qint64 maximumDecodedBytes = maximumFrameCount * 2 * qint64(sizeof(float));

    // Opens the file, or gives none with a description in `error` when it is
    // missing, unreadable, not MP3 or too large once decoded.
    static std::unique_ptr<AudioFile> open(const QString &path, QString *error = nullptr);
    ~AudioFile();

    // The number of frames in the processing format.
    qint64 length() const { return m_length; }
    AudioFormat processingFormat() const { return AudioFormat::standard(); }

    // Decodes the whole file from its start into the buffer, up to the
    // buffer's capacity, and sets the buffer's frame length to what was read.
    // A file that does not decode cleanly fails, with the file named in
    // `error`: a damaged frame (the decoder does not skip to the next one), a
    // sample that is not finite or beyond full scale. On failure the buffer
    // keeps the frames read before it, which are not fit to be played.
    bool read(AudioPCMBuffer &buffer, QString *error = nullptr);

private:
    struct HandleDeleter
    {
        void operator()(mpg123_handle_struct *handle) const;
    };
    using Handle = std::unique_ptr<mpg123_handle_struct, HandleDeleter>;

    AudioFile(Handle handle, QString path, long sourceRate, int sourceChannels, qint64 sourceLength, qint64 length);

    Handle m_handle;
    QString m_path;
    long m_sourceRate;
    int m_sourceChannels;
    qint64 m_sourceLength;
    qint64 m_length;
};
