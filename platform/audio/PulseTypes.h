// Translations between the device layer's types and libpulse's.
#pragma once

#include "platform/audio/AudioError.h"
#include "platform/audio/PcmFormat.h"

#include <pulse/channelmap.h>
#include <pulse/sample.h>

namespace orux::audio {

// libpulse's description of a supported format (isSupported()).
pa_sample_spec pulseSampleSpec(const PcmFormat &format);

// The speaker order of interleaved PCM from files: left, right, centre, LFE,
// rear left, rear right, ... (the order of multichannel WAVE files).
pa_channel_map pulseChannelMap(const PcmFormat &format);

// Our code for a libpulse error number (pa_context_errno()).
AudioError fromPulseError(int error);

} // namespace orux::audio
