/*
 * Accepts a format when its width is one of four whole-byte sizes and its rate and channel count
 * lie within limits, both ends included.
 */
#include "platform/audio/PcmFormat.h"

namespace orux::audio {

bool isSupported(const PcmFormat &format)
{
    const bool knownWidth = format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                            format.bitsPerSample == 24 || format.bitsPerSample == 32;
    return knownWidth && format.rate >= 1 && format.rate <= kMaxRate && format.channels >= 1 &&
           format.channels <= kMaxChannels;
}

} // namespace orux::audio
