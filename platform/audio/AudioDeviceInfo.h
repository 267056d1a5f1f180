// What a device list tells about one sound device.
#pragma once

#include <string>

namespace orux::audio {

enum class AudioDirection { Output, Input };

// Device index -1 everywhere means the system's default device of a direction.
inline constexpr int kDefaultDevice = -1;

struct AudioDeviceInfo {
    std::string name;    // the device's description for the user, UTF-8
    int maxChannels = 0; // the device's own channel count
    bool isDefault = false; // the system's default device of its direction
};

} // namespace orux::audio
