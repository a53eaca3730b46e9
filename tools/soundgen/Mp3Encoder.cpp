/*
 * Runs a loop through LAME and then patches the encoder's own Info frame. encodeMp3 gathers the
 * whole stream in memory, because LAME can fill in the tag only after the flush, when the totals
 * are known. widenDelayAndPadding edits that frame and renews its checksum with crc16, and the
 * result is copied over the start of the stream. Each failure returns false with a message in
 * error, which must point to a string.
 */
#include "Mp3Encoder.h"

#include <lame.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace soundgen {
namespace {

// Frames of wrapped context on each side; the delay and padding fields of the
// tag hold 12 bits each, which bounds it.
constexpr std::size_t context = 1152;

// The CRC-16 that guards the LAME tag (polynomial 0x8005, reflected).
unsigned crc16(const unsigned char *data, std::size_t size)
{
    unsigned crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc & 0xFFFF;
}

// Adds extra to both trim counts in a finished Info frame, in place; on failure the frame is left
// unchanged. With extra at 1152, a decoder that honours the counts gets n frames back from the n +
// 2304 that were encoded.
bool widenDelayAndPadding(unsigned char *frame, std::size_t size, unsigned extra, std::string *error)
{
    std::size_t tag = 0;
    for (; tag + 8 < size; ++tag) {
        if (std::memcmp(frame + tag, "Info", 4) == 0 || std::memcmp(frame + tag, "Xing", 4) == 0)
            break;
    }
    if (tag + 8 >= size) {
        *error = "no Info tag in the first frame";
        return false;
    }
    const unsigned flags = unsigned(frame[tag + 4]) << 24 | unsigned(frame[tag + 5]) << 16
        | unsigned(frame[tag + 6]) << 8 | frame[tag + 7];
    // The flag bits tell which optional fields come before the LAME extension: frame count, byte
    // count, seek table and quality. With all four set it starts 8 + 4 + 4 + 100 + 4 = 120 bytes
    // after the start of the tag name.
    std::size_t lame
        = tag + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) + ((flags & 8) ? 4 : 0);
    if (lame + 36 > size) {
        *error = "no LAME extension in the Info tag";
        return false;
    }
    unsigned char *field = frame + lame + 21;
    // Two 12-bit numbers share three bytes: 24 03 E8 hold delay 576 and padding 1000, and adding
    // 1152 to each gives 6C 08 68.
    unsigned delay = unsigned(field[0]) << 4 | field[1] >> 4;
    unsigned padding = (unsigned(field[1]) & 0x0F) << 8 | field[2];
    delay += extra;
    padding += extra;
    if (delay > 0xFFF || padding > 0xFFF) {
        *error = "encoder delay or padding out of range";
        return false;
    }
    field[0] = (unsigned char)(delay >> 4);
    field[1] = (unsigned char)((delay & 0x0F) << 4 | padding >> 8);
    field[2] = (unsigned char)(padding & 0xFF);
    // The checksum covers everything before its own two bytes, so it has to be computed after the
    // edits.
    const unsigned crc = crc16(frame, lame + 34);
    frame[lame + 34] = (unsigned char)(crc >> 8);
    frame[lame + 35] = (unsigned char)(crc & 0xFF);
    return true;
}

} // namespace

bool encodeMp3(const Stereo &loop, int vbrQuality, std::vector<unsigned char> &mp3, std::string *error)
{
    const std::size_t n = loop.frames();
    // The context copies below reach this far into the loop from both ends.
    if (n < context) {
        *error = "loop too short";
        return false;
    }
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags *)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 2);
    lame_set_mode(lame.get(), JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_mtrh);
    lame_set_VBR_q(lame.get(), vbrQuality);
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) {
        *error = "encoder rejected its settings";
        return false;
    }

    Signal left, right;
    left.reserve(n + 2 * context);
    right.reserve(n + 2 * context);
    left.insert(left.end(), loop.left.end() - long(context), loop.left.end());
    right.insert(right.end(), loop.right.end() - long(context), loop.right.end());
    left.insert(left.end(), loop.left.begin(), loop.left.end());
    right.insert(right.end(), loop.right.begin(), loop.right.end());
    left.insert(left.end(), loop.left.begin(), loop.left.begin() + long(context));
    right.insert(right.end(), loop.right.begin(), loop.right.begin() + long(context));

    mp3.clear();
    constexpr std::size_t chunk = 8192;
    // LAME's worst case for one call is 1.25 bytes per sample plus 7200; the flush reuses the same
    // buffer.
    std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
    for (std::size_t start = 0; start < left.size(); start += chunk) {
        const int count = int(std::min(chunk, left.size() - start));
        const int written = lame_encode_buffer_ieee_float(lame.get(), left.data() + start, right.data() + start, count,
                                                          buffer.data(), int(buffer.size()));
        if (written < 0) {
            *error = "encoding failed";
            return false;
        }
        mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + written);
    }
    const int flushed = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
    if (flushed < 0) {
        *error = "encoding failed";
        return false;
    }
    mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + flushed);

    unsigned char tag[2880];
    // When the buffer is too small LAME returns the size it needs and writes nothing, hence the
    // check against sizeof tag.
    const std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    if (tagSize == 0 || tagSize > sizeof tag || tagSize > mp3.size()) {
        *error = "encoder wrote no Info tag";
        return false;
    }
    if (!widenDelayAndPadding(tag, tagSize, unsigned(context), error))
        return false;
    // LAME reserved the first frame of the stream for the tag, so no audio is overwritten.
    std::copy(tag, tag + tagSize, mp3.begin());
    return true;
}

} // namespace soundgen
