// Spectrum, peak-hold, pitch and sonagram arithmetic of the monitor's
// displays. Pure; any thread.
#pragma once

#include <cstdint>

namespace osc {

enum class FreqScale { Lin = 0, Log = 1, Bark = 2 };
enum class PeakHold { None = 0, Auto = 1, Max = 2, Mean = 3 };

// The lowest frequency of the logarithmic axis, Hz (2^-3 × 125).
inline constexpr double kLogAxisStart = 15.625;

// Critical-band rate of f Hz, Bark.
double barkZ(double f);

// Horizontal pixel of spectrum bins drawn into a panel from left, width wide.
struct BinAxis {
    FreqScale scale = FreqScale::Lin;
    int left = 0;
    int width = 0;
    int bins = 0;        // c, the bins drawn (those up to the top frequency)
    double binHz = 0.0;  // sr / Lfft
    int x(int bin) const;
};

// Vertical pixel of value v (dB) in a panel top..bottom showing lo..hi.
int levelY(double v, double lo, double hi, int top, int bottom);

// Bins drawn up to fmax: truncate(lfft × fmax / sr).
int drawnBins(int lfft, double fmax, int sr);

// Updates the hold values and ticks of count bins from values a at now;
// meanFrames is the number of frames averaged so far, this one included.
void updatePeakHold(PeakHold mode, float *hold, std::uint32_t *ticks, const float *a, int count, std::uint32_t now,
                    int meanFrames);

// The level a bin of no power takes, dB: 0, as for every other level of the
// suite whose power is not positive. A bin of -inf dB would make the mean
// hold -inf for good and keep the pitch from ever finding a peak again.
inline constexpr float kNoPowerDb = 0.0f;

// Replaces the non-finite values of a[0..n) (the -inf dB of silent bins, NaN)
// by kNoPowerDb, before they reach any hold or average.
void floorLevels(float *a, int n);

// Strongest peak of a[0..n) (n = Lfft / 2) in Hz: the first largest strict
// local maximum above 0 among 1 ... n-2, refined by the parabola through it
// and its neighbours; kNoPitch when there is none (silence).
inline constexpr double kNoPitch = 0.0;
double spectrumPitch(const float *a, int n, double sr, int lfft);

// Grey-table entry of level a in a sonagram scaled floor .. floor + range:
// -1 (window background) below floor, 255 (black) above the top, the top itself included.
int greyIndex(double a, double floor, double range);

} // namespace osc
