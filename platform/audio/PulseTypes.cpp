/*
 * Maps sample formats, speaker order and error numbers from one layer's terms to the other's by
 * plain lookups that keep no state.
 */
#include "platform/audio/PulseTypes.h"

#include <pulse/def.h>

namespace orux::audio {

pa_sample_spec pulseSampleSpec(const PcmFormat &format)
{
    pa_sample_spec sampleSpec{};
    switch (format.bitsPerSample) {
    case 8: sampleSpec.format = PA_SAMPLE_U8; break;
    case 24: sampleSpec.format = PA_SAMPLE_S24LE; break;
    case 32: sampleSpec.format = PA_SAMPLE_S32LE; break;
    // 16 bits shares the default, so a width not listed above would be described as 16-bit too;
    // hence the isSupported() precondition.
    default: sampleSpec.format = PA_SAMPLE_S16LE; break;
    }
    sampleSpec.rate = format.rate;
    sampleSpec.channels = static_cast<std::uint8_t>(format.channels);
    return sampleSpec;
}

pa_channel_map pulseChannelMap(const PcmFormat &format)
{
    pa_channel_map map{};
    // The extending form also copes with a channel count that has no WAVEEX layout: the surplus
    // channels become AUX positions.
    pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_WAVEEX);
    return map;
}

AudioError fromPulseError(int error)
{
    switch (error) {
    case PA_OK: return AudioError::None;
    case PA_ERR_NOENTITY: return AudioError::BadDevice;
    case PA_ERR_INVALID:
    case PA_ERR_NOTSUPPORTED: return AudioError::BadFormat;
    case PA_ERR_CONNECTIONREFUSED:
    case PA_ERR_INVALIDSERVER: return AudioError::NoServer;
    case PA_ERR_CONNECTIONTERMINATED:
    case PA_ERR_KILLED: return AudioError::Disconnected;
    default: return AudioError::DeviceFailed;
    }
}

} // namespace orux::audio
