#pragma once

#include "Signal.h"

#include <string>
#include <vector>

namespace soundgen {

// Encodes a loop as a VBR MP3 with a LAME Info tag, so that a gapless decoder
// yields exactly the loop's frames. The encoder also sees a little of the
// loop's end before its start and of its start after its end, and the tag's
// delay and padding are widened to cut them off again: the first and last
// frames are then coded like any other part of the loop and the seam stays
// clean. Returns false when the encoder fails.
bool encodeMp3(const Stereo &loop, int vbrQuality, std::vector<unsigned char> &mp3, std::string *error);

} // namespace soundgen
