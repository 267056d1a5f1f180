// A provider of sound devices: the real one plays through the sound server,
// the simulated one lets tests run the clock.
#pragma once

#include "platform/audio/AudioDeviceInfo.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/AudioInput.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/PcmFormat.h"

#include <memory>
#include <vector>

namespace orux::audio {

// Any thread. A backend outlives every device it opened.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Fills list with the devices of a direction, numbered from 0 in list
    // order. NoServer or NoAnswer (list empty) when the server cannot be
    // reached or does not answer in time.
    virtual AudioError listDevices(AudioDirection direction, std::vector<AudioDeviceInfo> &list) = 0;
    // The same list, empty when it cannot be had.
    std::vector<AudioDeviceInfo> devices(AudioDirection direction);

    // Opens output device (0 ... devices - 1, or kDefaultDevice) for format.
    // On success output holds the device and the listener has had Opened;
    // otherwise output is empty. The listener must outlive the device.
    virtual AudioError openOutput(int device, const PcmFormat &format, AudioListener &listener,
                                  std::unique_ptr<AudioOutput> &output) = 0;

    // Opens input device like openOutput(); recording waits for start().
    virtual AudioError openInput(int device, const PcmFormat &format, AudioListener &listener,
                                 std::unique_ptr<AudioInput> &input) = 0;

    // The list entry of device, kDefaultDevice giving the default device's.
    // BadDevice when there is no such device; listDevices()'s error when
    // there is no list.
    AudioError deviceInfo(AudioDirection direction, int device, AudioDeviceInfo &info);
};

} // namespace orux::audio
