/*
 * Turns a display maximum and a plot height into label positions. amplitudeStep picks a step of
 * 100 per cent times a power of two, amplitudeLabels multiplies it out, and amplitudeAxisLabels
 * mirrors each result about the zero row.
 */
#include "AmplitudeSteps.h"

#include "resources/son/WaveTexts.h"
#include "toolkit/TextFormat.h"

#include <cmath>

using namespace son_wave;

namespace {

// Pixels per per cent.
double pixelsPerPercent(double maximum, int height) { return height / (2.0 * maximum); }

} // namespace

double amplitudeStep(double maximum, int height, int textHeight)
{
    // The negated comparison also catches NaN, which would pass a plain maximum <= 0 test.
    if (!(maximum > 0.0) || !std::isfinite(maximum) || height <= 0 || textHeight <= 0)
        return 0.0;
    const double power = std::trunc(std::log2(maximum * 0.01));
    const double fits =
        std::trunc(std::exp2(power) * 100.0 * pixelsPerPercent(maximum, height) / (2.0 * textHeight) - 1.0);
    // A plot too low for two labels at 2^p per cent keeps that step rather
    // than taking the logarithm of nothing.
    const double halvings = fits < 1.0 ? 0.0 : std::trunc(std::log2(fits));
    // Maximum 110, height 400, text 15: power 0, fits 5, halvings 2, so the step is 25 per cent.
    return std::exp2(power - halvings) * 100.0;
}

std::vector<AmplitudeLabel> amplitudeLabels(double maximum, int height, int textHeight)
{
    std::vector<AmplitudeLabel> labels;
    const double step = amplitudeStep(maximum, height, textHeight);
    if (step <= 0.0)
        return labels;
    const double scale = pixelsPerPercent(maximum, height);
    // With that step the labels 25, 50, 75 and 100 get offsets 45, 90, 136 and 181.
    for (int k = 1; k * step <= maximum; ++k)
        labels.push_back({k * step, int(std::trunc(k * step * scale))});
    return labels;
}

int amplitudeZeroRow(int top, int lastRow) { return top + (lastRow - top) / 2; }

std::vector<axis::LabelBox> amplitudeAxisLabels(int left, int top, int lastRow, double maximum,
                                                const axis::TextMeasure &measure, const axis::Bounds &bounds)
{
    const int zero = amplitudeZeroRow(top, lastRow);
    std::vector<axis::LabelBox> boxes{axis::labelLeftOf(kZeroLabel, left, zero, kLabelGap, measure, bounds)};
    // The height passed is the distance between the end rows, as in amplitudeZeroRow, so no offset
    // exceeds half of it.
    for (const AmplitudeLabel &label : amplitudeLabels(maximum, lastRow - top, measure.height)) {
        boxes.push_back(axis::labelLeftOf(formatC(kStepLabelFormat, label.value), left, zero - label.offset,
                                          kLabelGap, measure, bounds));
        boxes.push_back(axis::labelLeftOf(formatC(kStepLabelFormat, -label.value), left, zero + label.offset,
                                          kLabelGap, measure, bounds));
    }
    return boxes;
}
