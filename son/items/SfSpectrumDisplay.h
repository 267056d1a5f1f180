// How a spectrum is shown: the axis flag words and the spectrum method.
// Kept by the store and copied into each spectrum item. UI thread only.
#pragma once

#include <cstdint>

// Axis flag words: one of the scale bits, plus kSfAxisAuto for automatic bounds.
inline constexpr std::uint32_t kSfAxisLin = 0x1;
inline constexpr std::uint32_t kSfAxisLog = 0x2;  // level axis: dB
inline constexpr std::uint32_t kSfAxisBark = 0x4; // frequency axis only
inline constexpr std::uint32_t kSfAxisAuto = 0x10;

// Spectrum methods.
inline constexpr std::int32_t kSfMethodStandard = 0;
inline constexpr std::int32_t kSfMethodCepSmooth = 1;
inline constexpr std::int32_t kSfMethodMasking = 2;

struct SfSpectrumDisplay {
    std::uint32_t XScale = 0; // frequency axis flags
    std::uint32_t YScale = 0; // level axis flags
    std::int32_t Method = 0;
};
