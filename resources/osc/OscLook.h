// Colours and fixed numbers of the monitor's live displays.
#pragma once

namespace osc_look {

struct Rgb {
    int r, g, b;
};

inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kYellow{255, 230, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kPeakPen{255, 0, 0};

// Level-bar zones, dB below full scale.
inline constexpr double kYellowFrom = -12.0;
inline constexpr double kRedFrom = -6.0;

// Reference of the pitch readout's note names, Hz, and its naming form (B and H).
inline constexpr double kPitchReference = 440.0;
inline constexpr int kPitchNaming = 1;

} // namespace osc_look
