// Result codes of the audio device layer and their texts for the user.
#pragma once

#include <string_view>

namespace orux::audio {

// Every device-layer call answers one of these; None is success.
enum class AudioError {
    None,
    NoServer,     // no sound server, or it cannot be reached
    NoAnswer,     // the server took connections but did not answer in time (stalled)
    BadDevice,    // device index out of range, or the device has gone
    BadFormat,    // sample format, rate or channel count not supported
    DeviceFailed, // the server refused to open the device
    Disconnected, // the device or the server went away while open
    NotOpen,      // the device has been closed
    BadBlock,     // block already queued, or not a whole number of frames
};

// The text a message box shows for error: never empty, a constant that
// lives as long as the program. Any thread.
std::string_view audioErrorText(AudioError error);

} // namespace orux::audio
