// Texts of the audio device layer: the error texts a message box shows when a
// sound device fails, and the names the sound server lists for our streams.
#pragma once

namespace audio_text {

// One text per device-layer error code (platform/audio/AudioError.h).
inline constexpr const char *kNoError = "No error.";
inline constexpr const char *kNoServer = "The sound server cannot be reached.";
inline constexpr const char *kNoAnswer = "The sound server does not answer.";
inline constexpr const char *kBadDevice = "The sound device does not exist.";
inline constexpr const char *kBadFormat = "The sound device does not support this sample format.";
inline constexpr const char *kDeviceFailed = "The sound device cannot be opened.";
inline constexpr const char *kDisconnected = "The sound device has been disconnected.";
inline constexpr const char *kNotOpen = "The sound device is not open.";
inline constexpr const char *kBadBlock = "The sound block is already queued or does not hold whole frames.";
inline constexpr const char *kUnknownError = "Unknown sound device error.";

// A device whose description another device shares: description, then the server's name of the device.
inline constexpr const char *kDeviceApart = "%s (%s)";

// How the sound server names this client and its streams (e.g. in a volume control).
inline constexpr const char *kClientName = "Orux";
inline constexpr const char *kPlaybackStreamName = "Playback";
inline constexpr const char *kCaptureStreamName = "Capture";

// The devices of the simulated backend that tests use.
inline constexpr const char *kSimulatedOutputName = "Simulated output";
inline constexpr const char *kSimulatedInputName = "Simulated input";

} // namespace audio_text
