/*
 * Works out where scale labels go and what they say, from ranges, panel sizes and text widths. For
 * the logarithmic axis, logAxisPlaced() takes the octave values, maps them to pixels, centres
 * their texts and drops the crowded ones. The other functions each choose a step, count or
 * interval on their own.
 */
#include "osc/OscAxes.h"

#include "osc/OscSpectrumMath.h"
#include "toolkit/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace osc {

AxisStep roundStep(double lo, double hi, int labels)
{
    const double s0 = (hi - lo) / std::max(labels, 1);
    // Written as a negation so that NaN is caught too; the result is then a zero step.
    if (!(s0 > 0.0) || !std::isfinite(s0))
        return {};
    const double p = std::pow(10.0, -std::floor(std::log10(s0)));
    // From 30 to 1000 with 4 labels, s0 is 242.5 and p 0.01, so 2.925 truncates to 2: the step is
    // 200 and the first tick 0.
    const double step = std::trunc(s0 * p + 0.5) / p;
    return {std::floor(lo / step) * step, step};
}

int timeLabelCount(int width, int textWidth)
{
    if (textWidth <= 0)
        return 10;
    return std::clamp(width / (2 * textWidth), 1, 10);
}

std::vector<AxisLabel> logAxisLabels(double fmax)
{
    std::vector<AxisLabel> labels;
    if (!(fmax >= 15.625))
        return labels;
    // For 22050 Hz the top is 16000. The tiny addend keeps an exact octave from dropping one lower
    // through rounding in log2.
    const double top = 1000.0 * std::exp2(std::floor(std::log2(fmax / 1000.0) + 2.220446049250313e-16));
    for (double f = top; f >= 15.625; f /= 2.0) {
        // Halving is exact in binary here, so these equality tests hold.
        std::string text = f == 62.5 ? "63" : f == 31.25 ? "31.5" : f == 15.625 ? "16" : formatC("%g", f);
        labels.push_back({f, std::move(text)});
    }
    return labels;
}

PlacedLabel centredLabel(std::string text, int anchor, const TextWidth &width)
{
    const int w = width(text);
    return {std::move(text), anchor, anchor - w / 2, anchor - w / 2 + w};
}

std::vector<PlacedLabel> spacedLabels(const std::vector<PlacedLabel> &labels)
{
    std::vector<PlacedLabel> kept;
    for (const PlacedLabel &label : labels) {
        const bool crowded = std::any_of(kept.begin(), kept.end(), [&label](const PlacedLabel &k) {
            // With a gap of 3, a kept label covering 10 to 19 (right = 20) rules out one starting
            // at 22 but not one at 23.
            return label.left < k.right + kLabelGap && k.left < label.right + kLabelGap;
        });
        if (!crowded)
            kept.push_back(label);
    }
    return kept;
}

int logAxisX(double f, int left, int width, double fmax)
{
    const double perLn = width / std::log(fmax / kLogAxisStart);
    // The origin is truncated before the sum is, so a tick can land a pixel off the exact
    // position.
    const auto origin = static_cast<int>(left - std::log(kLogAxisStart) * perLn);
    return static_cast<int>(std::log(f) * perLn + origin);
}

std::vector<PlacedLabel> logAxisPlaced(int left, int width, double fmax, const TextWidth &textWidth)
{
    std::vector<PlacedLabel> labels;
    if (!(fmax > kLogAxisStart))
        return labels;
    // Labels arrive highest frequency first, which gives the top one precedence in spacedLabels().
    for (AxisLabel &label : logAxisLabels(fmax))
        labels.push_back(centredLabel(std::move(label.text), logAxisX(label.value, left, width, fmax), textWidth));
    return spacedLabels(labels);
}

int barkLabelInterval(int width, double zmax, int textWidth)
{
    const auto e = zmax > 0.0 ? static_cast<int>(width / zmax) : 0;
    // Keeps zero out of the divisor below.
    if (e <= 0)
        return 1;
    int l = 1;
    while ((2 * width) / (l * e) > textWidth)
        ++l;
    return l;
}

double levelLabelStep(int barHeight, double rmin, int textHeight)
{
    const double perDb = rmin > 0.0 ? barHeight / rmin : 0.0;
    // For 96 dB on 200 pixels with text 12 high, 18 pixels are needed: 3 and 6 dB give 6.25 and
    // 12.5, 12 dB gives 25.
    double step = 3.0;
    // A bar too short for any spacing keeps one label per full depth.
    while (step * perDb < 1.5 * textHeight && step < std::max(rmin, 3.0))
        step *= 2.0;
    return step;
}

std::vector<AxisLabel> amplitudeLabels(int height, int pmax, int textHeight)
{
    std::vector<AxisLabel> labels;
    if (pmax <= 0)
        return labels;
    const double u = static_cast<double>(height) / (2 * pmax);
    const double a = height * u;
    const int n = textHeight <= a ? 2 : textHeight / 2.0 <= a ? 1 : 0;
    // With n = 0 the step exceeds the whole range, leaving only the label at pmax.
    const double step = n > 0 ? static_cast<double>(pmax) / n : 2.0 * pmax + 1.0;
    for (double v = pmax; v >= -pmax; v -= step)
        labels.push_back({v, v == 0.0 ? formatC("%% %g", 0.0) : formatC("%g", -v)});
    return labels;
}

} // namespace osc
