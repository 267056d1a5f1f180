// Numbers of the monitor's resources: commands and the private message of
// its capture buffers with its codes.
#pragma once

namespace osc_id {

// Commands of the capture engine.
inline constexpr int kStart = 32771;
inline constexpr int kStop = 32772;
inline constexpr int kRecord = 32779;
inline constexpr int kRewind = 32782;
inline constexpr int kMixer = 32783;
inline constexpr int kParameter = 32773;
inline constexpr int kFileSave = 57603;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kAppExit = 57665;
inline constexpr int kAppAbout = 57664;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

// Document type, menu, accelerators, toolbar and icon; the title string.
inline constexpr int kMainResource = 128;
inline constexpr int kAppTitle = 57344;
inline constexpr int kAboutDialog = 100;

// The "Parameter" dialog and its controls.
inline constexpr int kParamDialog = 129;
inline constexpr int kInputDevice = 1020;
inline constexpr int kSkip = 1004;
inline constexpr int kRate = 1005;
inline constexpr int kChannels = 1006;
inline constexpr int kBps = 1007;
inline constexpr int kLfft = 1008;
inline constexpr int kWindow = 1011;
inline constexpr int kFloor = 1012;
inline constexpr int kRange = 1014;
inline constexpr int kFmin = 1015;
inline constexpr int kFmax = 1017;
inline constexpr int kXScaleFirst = 1025; // Lin, Log, Bark
inline constexpr int kPeakFirst = 1028;   // None, Auto, Max, Mean
inline constexpr int kWavMax = 1018;
inline constexpr int kRmsMin = 1019;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kDefault = 1023;

// Posted to the view for every device notice: buffer index (or -1) and code.
inline constexpr int kBufferMessage = 1025;
inline constexpr int kDeviceOpened = 958;
inline constexpr int kDeviceClosed = 959;
inline constexpr int kBufferFilled = 960;

} // namespace osc_id
