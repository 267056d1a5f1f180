// Where the analysis settings live in the program's profile: section and
// value names, and the default of every value. Integers are 32-bit; real
// numbers are stored as truncated integers or as "%g" texts.
#pragma once

#include <cstdint>

namespace son_param {

inline constexpr const char *kSectionSon = "Son";
inline constexpr const char *kSectionFft = "Fft";
inline constexpr const char *kSectionRms = "Rms";
inline constexpr const char *kSectionGeneral = "General";

// "Son" and "Fft": the settings of one short-time spectral analysis.
inline constexpr const char *kLfft = "Lfft";
inline constexpr const char *kLwdw = "Lwdw";
inline constexpr const char *kIWin = "IWin";
inline constexpr const char *kShift = "Shift";
inline constexpr const char *kFloor = "Floor";
inline constexpr const char *kRange = "Range";
inline constexpr const char *kFmin = "Fmin";
inline constexpr const char *kFmax = "Fmax";
// "Son" only: the colour map of the sonagram view, by its name.
inline constexpr const char *kColourMap = "ColourMap";
inline constexpr const char *kColourMapDefault = "grey";
// "Fft" only.
inline constexpr const char *kXScale = "XScale";
inline constexpr const char *kYScale = "YScale";
inline constexpr const char *kMethod = "Method";
inline constexpr const char *kCepFreq = "CepFreq";
// "Rms".
inline constexpr const char *kRmsMin = "Min";
inline constexpr const char *kRmsMax = "Max";
inline constexpr const char *kRmsAuto = "Auto";
inline constexpr const char *kRmsScale = "Scale";
// "General".
inline constexpr const char *kBtf = "Btf";
inline constexpr const char *kBtn = "Btn";
inline constexpr const char *kDataLogFile = "DataLogFile";
inline constexpr const char *kDataLogInitDir = "DataLogInitDir";
inline constexpr const char *kDataLogFilterNdx = "DataLogFilterNdx";

// Defaults of the eight values that "Son" and "Fft" share (Hz for Fmin and
// Fmax, dB for Floor and Range, samples for the rest; IWin 4 is Blackman).
struct SpecDefaults {
    std::int32_t Lfft;
    std::int32_t Lwdw;
    std::int32_t IWin;
    std::int32_t Shift;
    std::int32_t Floor;
    std::int32_t Range;
    std::int32_t Fmin;
    std::int32_t Fmax;
};
inline constexpr SpecDefaults kSonDefaults = {1024, 1024, 4, 1024, 70, 70, 0, 8000};
inline constexpr SpecDefaults kFftDefaults = {2048, 2048, 4, 2048, 70, 70, 0, 8000};

inline constexpr std::int32_t kXScaleDefault = 17; // linear, Auto
inline constexpr std::int32_t kYScaleDefault = 18; // dB, Auto
inline constexpr std::int32_t kMethodDefault = 0;  // "Standard"
inline constexpr std::int32_t kCepFreqDefault = 500;

inline constexpr const char *kRmsMinDefault = "0";
inline constexpr const char *kRmsMaxDefault = "100";
inline constexpr std::int32_t kRmsAutoDefault = 1;
inline constexpr std::int32_t kRmsScaleDefault = 1; // logarithmic

inline constexpr const char *kBtfDefault = "440";
inline constexpr std::int32_t kBtnDefault = 0; // "US"
inline constexpr const char *kDataLogFileDefault = "DataLog.txt";
inline constexpr const char *kDataLogInitDirDefault = "./"; // the working directory
inline constexpr std::int32_t kDataLogFilterNdxDefault = 1;

// Real numbers kept as texts ("Btf", "Min", "Max"): six significant digits.
inline constexpr const char *kRealTextFormat = "%g";

} // namespace son_param
