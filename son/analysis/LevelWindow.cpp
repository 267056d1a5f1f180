/*
 * Settles what part of a spectrum or level curve is drawn. sfShownBins turns a frequency band into
 * a bin span, and sfLevelWindow takes such a span and finds the level limits for it; both write
 * the values they settled on back into the parameters. The automatic limits and the RMS range
 * build on sfCurveRange, which leaves silent levels out.
 */
#include "LevelWindow.h"

#include "SilenceFloor.h"
#include "resources/son/AnalysisTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

SfBinSpan sfShownBins(SfSpecParams &p, int sr, bool autoFrequency)
{
    const double nyquist = sr * 0.5;
    const double binHz = static_cast<double>(sr) / p.Lfft;
    if (autoFrequency) {
        p.Fmin = 0.0f;
        p.Fmax = static_cast<float>(nyquist);
    }
    // Fmin stops one bin short of nyquist so that Fmax has room above it; NaN or infinity falls
    // back to the edge of the band. At 16000 Hz and Lfft 512 a bin is 31.25 Hz, so 1000 .. 8000 Hz
    // gives first 32 and last 256.
    const double fmin = std::isfinite(p.Fmin) ? std::clamp<double>(p.Fmin, 0.0, nyquist - binHz) : 0.0;
    const double fmax = std::isfinite(p.Fmax) ? std::clamp<double>(p.Fmax, fmin + binHz, nyquist) : nyquist;
    p.Fmin = static_cast<float>(fmin);
    p.Fmax = static_cast<float>(fmax);
    const int bins = p.Lfft / 2;
    SfBinSpan span;
    span.first = std::clamp(static_cast<int>(p.Fmin / binHz), 0, bins - 1);
    span.last = std::clamp(static_cast<int>(p.Fmax / binHz), span.first + 1, bins);
    return span;
}

SfLevelWindow sfCurveRange(const float *v, int n)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double low = kInf;
    double high = -kInf;
    for (int k = 0; k < n; ++k) {
        if (sfHasEnergy(v[k])) {
            low = std::min<double>(low, v[k]);
            high = std::max<double>(high, v[k]);
        }
    }
    if (!(low <= high))
        low = high = n > 0 ? double(static_cast<float>(son_analysis::kSilenceDb)) : 0.0;
    if (low == high) {
        const double margin = low == 0.0 ? 1.0 : std::fabs(low) * 0.01;
        low -= margin;
        high += margin;
    }
    return {low, high};
}

SfLevelWindow sfRmsCurveRange(const float *v, int n)
{
    SfLevelWindow range = sfCurveRange(v, n);
    if (range.high - range.low < son_analysis::kRmsMinimumSpanDb) {
        const double middle = (range.low + range.high) / 2.0;
        range = {middle - son_analysis::kRmsMinimumSpanDb / 2.0, middle + son_analysis::kRmsMinimumSpanDb / 2.0};
    }
    const bool silent = std::any_of(v, v + std::max(n, 0), [](float level) { return !sfHasEnergy(level); });
    if (silent && std::any_of(v, v + std::max(n, 0), sfHasEnergy))
        range.low -= (range.high - range.low) / 10.0;
    return range;
}

SfLevelWindow sfLevelWindow(float *spectrum, SfBinSpan bins, bool autoLevel, SfSpecParams &p)
{
    p.Range = std::max(p.Range, 1);
    float *first = spectrum + bins.first;
    float *last = spectrum + bins.last;
    if (autoLevel) {
        const SfLevelWindow window = sfCurveRange(first, bins.last - bins.first);
        // The stored settings are truncated while the returned window keeps its fractions: -80.7
        // .. -10.2 stores Floor -80 and Range 70.
        p.Floor = static_cast<std::int32_t>(window.low);
        p.Range = std::max(1, static_cast<std::int32_t>(window.high - window.low));
        return window;
    }
    if (p.Floor != 0)
        return {double(p.Floor), double(p.Floor) + p.Range};
    const float peak = *std::max_element(first, last);
    // Subtracting a silent peak would lift flat silence to 0, the top of the window, and turn
    // minus infinity into NaN.
    if (sfHasEnergy(peak))
        for (float *v = first; v != last; ++v)
            *v -= peak;
    p.Floor = -p.Range;
    return {double(-p.Range), 0.0};
}
