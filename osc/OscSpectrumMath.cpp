/*
 * Maps spectrum levels and bins to pixels, grey-table entries, hold values and a pitch. The
 * functions keep no state: hold and tick arrays belong to the caller. Spectrum curves combine
 * drawnBins, updatePeakHold and levelY, while the sonagram feeds its levels to greyIndex.
 */
#include "osc/OscSpectrumMath.h"

#include "toolkit/PeakSearch.h"

#include <algorithm>
#include <cmath>

namespace osc {

double barkZ(double f)
{
    return 13.0 * std::atan(0.00076 * f) + 3.5 * std::atan(f * f * 1.7777777777777777e-08);
}

int BinAxis::x(int bin) const
{
    switch (scale) {
    case FreqScale::Lin:
        return static_cast<int>(left + static_cast<double>(width - 1) / bins * bin);
    case FreqScale::Log: {
        const double w = width / std::log(bins * binHz / kLogAxisStart);
        // ln 0 is minus infinity: bin 0 lands on the left edge.
        const double at = left - w * std::log(kLogAxisStart) + w * std::log(binHz * bin);
        // Compared before the cast, as converting minus infinity to int is undefined.
        return at <= left ? left : static_cast<int>(at);
    }
    case FreqScale::Bark:
        return std::max(left, static_cast<int>(left + barkZ(binHz * bin) * width / barkZ(bins * binHz)));
    }
    return left;
}

int levelY(double v, double lo, double hi, int top, int bottom)
{
    // !(hi > lo) also catches a NaN bound and spares the division below a zero span.
    if (v < lo || std::isnan(v) || !(hi > lo))
        return bottom - 1;
    if (v > hi)
        return top;
    // With 0 ... 50 dB over rows 0 ... 100, a value of 25 dB gives 99 - 50 = 49.
    return bottom - 1 - static_cast<int>((v - lo) * ((bottom - top) / (hi - lo)));
}

int drawnBins(int lfft, double fmax, int sr)
{
    return std::clamp(static_cast<int>(lfft * fmax / sr), 0, lfft / 2);
}

void updatePeakHold(PeakHold mode, float *hold, std::uint32_t *ticks, const float *a, int count, std::uint32_t now,
                    int meanFrames)
{
    for (int i = 0; i < count; ++i) {
        switch (mode) {
        case PeakHold::None:
            return;
        case PeakHold::Auto:
            if (a[i] > hold[i] || ticks[i] + 1000 < now) {
                hold[i] = a[i];
                ticks[i] = now;
            }
            break;
        case PeakHold::Max:
            hold[i] = std::max(hold[i], a[i]);
            break;
        case PeakHold::Mean:
            // Running mean: a hold of 60 after two frames and a new 66 give (60 × 2 + 66) / 3 =
            // 62. A count of 1 starts afresh.
            hold[i] = meanFrames <= 1 ? a[i] : (hold[i] * static_cast<float>(meanFrames - 1) + a[i]) / meanFrames;
            break;
        }
    }
}

void floorLevels(float *a, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(a[i]))
            a[i] = kNoPowerDb;
}

double spectrumPitch(const float *a, int n, double sr, int lfft)
{
    int k = 0;
    float best = 0.0f;
    // Both ends are left out since a candidate needs two neighbours, which frees k = 0 to mean no
    // peak.
    for (int i = 1; i <= n - 2; ++i)
        if (a[i] > a[i - 1] && a[i] > a[i + 1] && a[i] > 0.0f && a[i] > best) {
            best = a[i];
            k = i;
        }
    if (k == 0)
        return kNoPitch;
    return (k + sfPeakOffset(a, n, k)) * sr / lfft;
}

int greyIndex(double a, double floor, double range)
{
    if (a < floor)
        return -1;
    if (a > floor + range || !(range > 0.0))
        return 255;
    // The top itself works out at 256, hence the min; half the range gives 128.
    return std::min(255, static_cast<int>((a - floor) * 256.0 / range));
}

} // namespace osc
