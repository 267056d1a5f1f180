/*
 * Builds both lookups on the virtual listDevices(), so a backend supplies only the list. Each call
 * fetches it anew, and an index counts within that fresh list.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>

namespace orux::audio {

std::vector<AudioDeviceInfo> AudioBackend::devices(AudioDirection direction)
{
    std::vector<AudioDeviceInfo> list;
    listDevices(direction, list);
    return list;
}

AudioError AudioBackend::deviceInfo(AudioDirection direction, int device, AudioDeviceInfo &info)
{
    std::vector<AudioDeviceInfo> list;
    if (const AudioError error = listDevices(direction, list); error != AudioError::None)
        return error;
    // Handled before the range check, which would refuse -1.
    if (device == kDefaultDevice) {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [](const AudioDeviceInfo &entry) { return entry.isDefault; });
        if (found == list.end())
            return AudioError::BadDevice;
        info = *found;
        return AudioError::None;
    }
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // two devices, 0 and 1 pass and 2 is BadDevice.
    if (device < 0 || static_cast<std::size_t>(device) >= list.size())
        return AudioError::BadDevice;
    info = list[static_cast<std::size_t>(device)];
    return AudioError::None;
}

} // namespace orux::audio
