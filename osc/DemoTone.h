// A stereo demonstration signal for the simulated input: 440 Hz left and a
// quieter 660 Hz right with a little noise, so every display has something
// to show and the XY trace is a figure. Used by the benchmark and the
// screenshot program.
#pragma once

#include "platform/audio/SimBackend.h"

namespace osc {

// A SimBackend::Signal for 16-bit stereo at any rate.
void demoTone(const orux::audio::PcmFormat &format, std::uint64_t firstFrame, std::byte *samples, std::size_t frames);

} // namespace osc
