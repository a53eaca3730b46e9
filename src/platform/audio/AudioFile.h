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
    // Files whose audio would last longer than this are refused, so that a bad
    // file cannot exhaust memory when it is decoded whole.
    static constexpr double maximumDurationInSeconds = 30 * 60;

    // Opens the file, or gives none with a description in `error` when it is
    // missing, unreadable, not MP3 or too long.
    static std::unique_ptr<AudioFile> open(const QString &path, QString *error = nullptr);
    ~AudioFile();

    // The number of frames in the processing format.
    qint64 length() const { return m_length; }
    AudioFormat processingFormat() const { return AudioFormat::standard(); }

    // Decodes the whole file from its start into the buffer, up to the
    // buffer's capacity, and sets the buffer's frame length to what was read.
    // On failure the buffer keeps the frames read before it.
    bool read(AudioPCMBuffer &buffer, QString *error = nullptr);

private:
    struct HandleDeleter
    {
        void operator()(mpg123_handle_struct *handle) const;
    };
    using Handle = std::unique_ptr<mpg123_handle_struct, HandleDeleter>;

    AudioFile(Handle handle, long sourceRate, int sourceChannels, qint64 sourceLength, qint64 length);

    Handle m_handle;
    long m_sourceRate;
    int m_sourceChannels;
    qint64 m_sourceLength;
    qint64 m_length;
};
