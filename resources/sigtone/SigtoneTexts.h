// Texts and list entries the test-tone program shows, and where it keeps its
// settings.
#pragma once

namespace sigtone_text {

inline constexpr const char *kAppName = "Sigtone";
// Shown when the settings file could not be read whole and was set aside;
// %1 is the file kept.
inline constexpr const char *kSettingsReset =
    "Sigtone could not read its settings file. The settings that could not be read were reset to their "
    "defaults.\n\nThe old file is kept as:\n%1";
// Its desktop entry (Sigtone.desktop).
inline constexpr const char *kDesktopFileName = "Sigtone";
inline constexpr const char *kHelp =
    "Usage: Sigtone [OPTION]...\n"
    "Play a test tone (sine, rectangle, noise or pulses) at a chosen frequency\n"
    "and level through a sound output.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Sigtone reads no files.\n"
    "Qt's own options (-platform, -style, -display, ...) are accepted too.\n";
// The frame shows the document's title before the program's name.
inline constexpr const char *kWindowTitle = "Untitled - Sigtone";

// Form labels and buttons.
inline constexpr const char *kStart = "START";
inline constexpr const char *kStop = "STOP";
inline constexpr const char *kDeviceLabel = "Output Device";
inline constexpr const char *kSampleRateLabel = "Sampling Rate";
inline constexpr const char *kModeLabel = "Mode";
inline constexpr const char *kBlockLengthLabel = "Block Length";
inline constexpr const char *kSignalGroup = "Signal";
inline constexpr const char *kLevelGroup = "Level";
inline constexpr const char *kFreqLabel = "Freq";
inline constexpr const char *kLevelLabel = "dBFS";
inline constexpr const char *kPeak = "Peak";
inline constexpr const char *kRms = "Rms";
// Radio buttons in signal order.
inline constexpr const char *kSignals[] = {"Sinus", "Rect", "Noise", "Pulse"};
// "Mode" entries in channel-mode order.
inline constexpr const char *kModes[] = {"MONO", "STEREO", "LEFT", "RIGHT"};

// Device list: entry 0, and the only entry when there is no output device.
inline constexpr const char *kDefaultDevice = "System default output";
inline constexpr const char *kNoDevice = "no device driver installed";

// Numbers in the edits and in the stored texts: printf's "%g" (six
// significant digits); block lengths with "%d".
inline constexpr int kNumberDigits = 6;

// Menus ("&File" and "&Help") and the about box (dialog 100).
inline constexpr const char *kFileMenu = "&File";
inline constexpr const char *kExit = "E&xit";
inline constexpr const char *kHelpMenu = "&Help";
inline constexpr const char *kAbout = "&About Sigtone...";
inline constexpr const char *kAboutCaption = "About Sigtone";
inline constexpr const char *kAboutVersion = "Sigtone Version 1.0";
inline constexpr const char *kAboutPurpose = "Test Tone Generator";
inline constexpr const char *kOk = "OK";

// Settings: the key below the current user and its ten value names.
inline constexpr const char *kSettingsKey = "Software\\Orux\\Sigtone";
inline constexpr const char *kValueDeviceId = "DeviceID";
inline constexpr const char *kValueBlockLength = "BlockLength";
inline constexpr const char *kValueMode = "Mode";
inline constexpr const char *kValueSignal = "Signal";
inline constexpr const char *kValueSr = "Sr";
inline constexpr const char *kValueNch = "Nch";
inline constexpr const char *kValueBps = "Bps";
inline constexpr const char *kValueRms = "Rms";
inline constexpr const char *kValueFreq = "Freq";
inline constexpr const char *kValueDb = "dB";

} // namespace sigtone_text
