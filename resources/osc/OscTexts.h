// Texts and formats the monitor's capture engine and displays show.
#pragma once

namespace osc_text {

// Shown when a settings file could not be read whole and was set aside;
// %1 is the file kept.
inline constexpr const char *kSettingsReset =
    "OruxOsc could not read its settings file. The settings that could not be read were reset to their "
    "defaults.\n\nThe old file is kept as:\n%1";

// Device list and start-up messages.
inline constexpr const char *kNoDevice = "no device driver installed";
inline constexpr const char *kChannelLimit = "This Sound Device supports only %d channels!";
// Shown when the device or the sound server fails during capture; %1 is the device layer's text.
inline constexpr const char *kCaptureLost =
    "Capture has stopped: %1\n\nWhat was recorded until then is kept. Start tries the sound server again.";

// Shown over the sonagrams when the sound layer had to drop samples (a
// recording holds silence of their length in their place).
inline constexpr const char *kLostFrames = "%llu frames lost while the window was busy";

// Axis units and labels.
inline constexpr const char *kLabelSample = "24.0"; // the widest axis label the layout leaves room for
inline constexpr const char *kDbfs = "dBFS";
inline constexpr const char *kDb = "dB";
inline constexpr const char *kKhz = "KHz";
inline constexpr const char *kSeconds = "s";
inline constexpr const char *kHz = "Hz";
inline constexpr const char *kBark = "Bark";
inline constexpr const char *kLeft = "L";
inline constexpr const char *kRight = "R";
inline constexpr const char *kOne = "1";

// Number formats.
inline constexpr const char *kValueUnit = "%g%s";
inline constexpr const char *kHzLabel = "%gHz";
inline constexpr const char *kPlain = "%g";
inline constexpr const char *kBarkLabel = "%d";
inline constexpr const char *kDbAxis = "%3.0f";
inline constexpr const char *kKhzAxis = "%3.1f";
inline constexpr const char *kMaxLeft = "%.2f  ";
inline constexpr const char *kMaxRight = "   %.2f ";
inline constexpr const char *kPitch = "%9.2fHz %12s";
// The pitch readout when the spectrum has no peak (silence).
inline constexpr const char *kNoPitch = "---Hz";

} // namespace osc_text
