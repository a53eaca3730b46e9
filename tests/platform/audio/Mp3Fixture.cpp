/*
 * Encodes float samples to an MP3 in memory with LAME and then stores it in one piece, and makes
 * sine signals to feed it. In write the order is fixed: settings, lame_init_params, encoding,
 * flushing, and last the Info tag over the first frame. The same Options should go to sine and
 * write, since they set the layout of the samples.
 */
#include "Mp3Fixture.h"

#include <QFile>

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace Mp3Fixture {

// The file is opened only after encoding has succeeded, so an encoder error leaves an existing
// file untouched. The channel count must not be zero, as it divides the sample count.
bool write(const QString &path, const std::vector<float> &interleaved, const Options &options, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // The deleter closes the encoder on each return path and is not called for a null pointer.
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags *)> lame(lame_init(), lame_close);
    if (!lame)
        return fail(QStringLiteral("lame_init failed"));
    lame_set_num_channels(lame.get(), options.channelCount);
    lame_set_in_samplerate(lame.get(), options.sampleRate);
    // Set explicitly, because LAME may otherwise choose a lower output rate to suit the bit rate.
    lame_set_out_samplerate(lame.get(), options.sampleRate);
    lame_set_mode(lame.get(), options.channelCount == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame.get(), options.bitRate);
    lame_set_quality(lame.get(), 5);
    lame_set_bWriteVbrTag(lame.get(), options.writesInfoTag ? 1 : 0);
    if (lame_init_params(lame.get()) < 0)
        return fail(QStringLiteral("lame_init_params failed"));

    const int frames = int(interleaved.size() / size_t(options.channelCount));
    // LAME's worst case for one call is 1.25 bytes per sample plus 7200; the rest leaves room for
    // the flush. 25000 frames give 31250 + 7200 + 16384 = 54834 bytes.
    std::vector<unsigned char> encoded(size_t(frames) * 5 / 4 + 7200 + 16384);
    int written = 0;
    // The mono call wants a left and a right pointer and gets the same samples for both.
    if (options.channelCount == 1)
        written = lame_encode_buffer_ieee_float(lame.get(), interleaved.data(), interleaved.data(), frames,
                                                encoded.data(), int(encoded.size()));
    else
        written = lame_encode_buffer_interleaved_ieee_float(lame.get(), interleaved.data(), frames, encoded.data(),
                                                            int(encoded.size()));
    if (written < 0)
        return fail(QStringLiteral("lame_encode_buffer failed: %1").arg(written));
    // Writes the frames the encoder still holds back, directly behind those already in the buffer.
    const int flushed = lame_encode_flush(lame.get(), encoded.data() + written, int(encoded.size()) - written);
    if (flushed < 0)
        return fail(QStringLiteral("lame_encode_flush failed"));
    encoded.resize(size_t(written + flushed));

    // The first frame of the stream is the place reserved for the Info tag,
    // which only the finished encoder can fill in.
    if (options.writesInfoTag) {
        unsigned char tag[4096];
        // When the tag does not fit, LAME returns the size it needs without copying, hence the
        // check against the array's size.
        const size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
        if (tagSize == 0 || tagSize > sizeof tag || tagSize > encoded.size())
            return fail(QStringLiteral("lame_get_lametag_frame failed"));
        std::copy_n(tag, tagSize, encoded.begin());
    }

    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(encoded.data()), qint64(encoded.size())) != qint64(encoded.size()))
        return fail(file.errorString());
    return true;
}

std::vector<float> sine(qsizetype frames, double frequency, float amplitude, const Options &options)
{
    std::vector<float> samples(size_t(frames) * size_t(options.channelCount));
    for (qsizetype i = 0; i < frames; ++i) {
        // The phase is computed from the frame index, so no rounding error builds up over a long
        // signal.
        const float value
            = amplitude * float(std::sin(2 * std::numbers::pi * frequency * double(i) / options.sampleRate));
        for (int c = 0; c < options.channelCount; ++c)
            samples[size_t(i) * size_t(options.channelCount) + size_t(c)] = c == 0 ? value : value / 2;
    }
    return samples;
}

} // namespace Mp3Fixture
