// Texts, lists and limits of the monitor's "Parameter" dialog.
#pragma once

namespace osc_text {

inline constexpr const char *kParamCaption = "Parameter";
inline constexpr const char *kInputDevice = "InputDevice";
inline constexpr const char *kSkip = "Skip n FFT's";
inline constexpr const char *kRate = "SamplingRate";
inline constexpr const char *kChannels = "Channels";
inline constexpr const char *kBpsLabel = "Bps";
inline constexpr const char *kLfftLabel = "Lfft";
inline constexpr const char *kWindowLabel = "Window";
inline constexpr const char *kFloor = "Floor";
inline constexpr const char *kRange = "Range";
inline constexpr const char *kFmin = "FMin";
inline constexpr const char *kFmax = "FMax";
inline constexpr const char *kXScale = "FFT X Scale";
inline constexpr const char *kPeak = "FFT Peak";
inline constexpr const char *kWavMax = "WavMax %";
inline constexpr const char *kRmsMin = "RMSMin";
inline constexpr const char *kOkButton = "OK";
inline constexpr const char *kCancelButton = "&Cancel";
inline constexpr const char *kDefaultButton = "&Default";

// The compiler counts the entries of these arrays, whereas the two Entries constants below are
// kept by hand.
inline constexpr const char *kXScales[] = {"Lin", "Log", "Bark"};
inline constexpr const char *kPeaks[] = {"None", "Auto", "Max", "Mean"};
inline constexpr const char *kWindows[] = {"Rectangle", "Triangle", "Hanning", "Hamming", "Blackman", "Blackman Harris"};
// The list offers powers of two, from 2^8 = 256 to 2^(8 + 7 - 1) = 2^14 = 16384, so a change to
// the first power or to the count moves the last entry.
inline constexpr int kLfftFirstPower = 8; // "256" ... "16384"
inline constexpr int kLfftEntries = 7;
// Each entry halves the one before.
inline constexpr int kWavMaxEntries = 3; // "100", "50", "25"

// The range messages of number fields.
inline constexpr const char *kIntegerBetween = "Please enter an integer between %1 and %2.";
// %1 stands for the lower and %2 for the upper bound; both must stay in a reworded text.
inline constexpr const char *kNumberBetween = "Please enter a number between %1 and %2.";
inline constexpr const char *kInteger = "Please enter an integer.";

} // namespace osc_text

namespace osc_limit {

// The bounds of a number field, low not above high. Several constants share their names with
// labels in osc_text, such as kRange and kSkip, so importing both namespaces at once would make
// those names ambiguous.
struct Range {
    int low, high;
};

inline constexpr Range kSkip{0, 50};
inline constexpr Range kRate{4000, 96000};
inline constexpr Range kChannels{1, 2};
inline constexpr Range kBps{1, 3};
inline constexpr Range kRange{10, 150};
inline constexpr Range kRmsMin{6, 96};

} // namespace osc_limit
