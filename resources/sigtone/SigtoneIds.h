// Numbers of the test-tone program's resources: dialogs, form controls,
// commands and the private message of its output buffers.
#pragma once

namespace sigtone_id {

inline constexpr int kMainFrame = 128; // frame, menu and icon
inline constexpr int kAboutDialog = 100;
inline constexpr int kFormDialog = 138;

// Controls of the form (dialog 138).
inline constexpr int kStart = 1003;
inline constexpr int kStop = 1004;
inline constexpr int kDevice = 1006;
inline constexpr int kMode = 1009;
inline constexpr int kFreq = 1010;
inline constexpr int kLevel = 1011; // the "dBFS" edit
inline constexpr int kSampleRate = 1013;
inline constexpr int kSinus = 1016; // Rect, Noise and Pulse follow in signal order
inline constexpr int kBlockLength = 1020;
inline constexpr int kPeak = 1021;
inline constexpr int kRms = 1022;

// Menu commands.
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;

// Posted to the player when the device has handed back a buffer.
inline constexpr int kBufferMessage = 1025;

} // namespace sigtone_id
