// Numbers of the analysis parameter sheet: its page templates and controls.
// Controls carry their number as object name.
#pragma once

namespace son_sheet_id {

// Page templates.
inline constexpr int kSonPage = 138;
inline constexpr int kFftPage = 140;
inline constexpr int kGeneralPage = 147;

// Pages of the two spectral analyses.
inline constexpr int kLfft = 1015;
inline constexpr int kFloor = 1016;
inline constexpr int kRange = 1017;
inline constexpr int kFmin = 1018;
inline constexpr int kFmax = 1019;
inline constexpr int kLwdw = 1020;
inline constexpr int kWindow = 1021;
inline constexpr int kShift = 1022;
inline constexpr int kLevelLin = 1028; // the controls below are on the FFT page only
inline constexpr int kLevelLog = 1030;
inline constexpr int kLevelAuto = 1031;
inline constexpr int kFrequencyLin = 1033;
inline constexpr int kFrequencyLog = 1035;
inline constexpr int kFrequencyAuto = 1036;
inline constexpr int kFrequencyBark = 1038;
inline constexpr int kMethodStandard = 1042;
inline constexpr int kMethodCepSmooth = 1045;
inline constexpr int kMethodMasking = 1048;
inline constexpr int kCepFreq = 1079;

// The general page.
inline constexpr int kReferenceFrequency = 1061;
inline constexpr int kCents = 1066;
inline constexpr int kNotation = 1070;
inline constexpr int kDataLogFile = 1075;
inline constexpr int kBrowse = 1076;

// The FFT lengths offered: 2^4 ... 2^20.
inline constexpr int kLfftFirstPower = 4;
inline constexpr int kLfftLastPower = 20;

} // namespace son_sheet_id
