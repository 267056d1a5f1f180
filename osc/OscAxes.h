// The numbers of the monitor's scales: tick steps and label positions.
// Pure; any thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace osc {

struct AxisStep {
    double first = 0.0;
    double step = 0.0;
};

// A round step of about (hi - lo) / labels (1, 2, 5 … times a power of ten,
// rounded from the first digit), and the first multiple of it at or below lo.
// labels below 1 count as 1.
AxisStep roundStep(double lo, double hi, int labels);

// Labels of a time axis width pixels wide whose widest label is textWidth:
// width / (2 textWidth), at least 1 and at most 10.
int timeLabelCount(int width, int textWidth);

struct AxisLabel {
    double value = 0.0;
    std::string text;
};

// Octave labels of the logarithmic frequency axis, from the largest
// 1000 × 2^k not above fmax down to 15.625 Hz: "16", "31.5", "63", "125" ….
std::vector<AxisLabel> logAxisLabels(double fmax);

// A label centred on its tick at anchor, covering the pixels left … right - 1.
struct PlacedLabel {
    std::string text;
    int anchor = 0;
    int left = 0;
    int right = 0;
};

// Width in pixels of a text in the font the labels are drawn with.
using TextWidth = std::function<int(const std::string &)>;

// Pixels kept free between neighbouring labels of an axis.
inline constexpr int kLabelGap = 3;

// text centred on anchor.
PlacedLabel centredLabel(std::string text, int anchor, const TextWidth &width);

// The labels to draw of an axis whose labels come in order of preference:
// each one that would come closer than kLabelGap pixels to one kept before
// it is left out (its tick stays), so labels never overprint each other.
std::vector<PlacedLabel> spacedLabels(const std::vector<PlacedLabel> &labels);

// Pixel of frequency f on the logarithmic axis from left, width wide, up to fmax.
int logAxisX(double f, int left, int width, double fmax);

// The octave labels of the logarithmic axis under a panel from left, width
// wide, up to fmax, centred on their ticks, those that would crowd the
// labels above them left out (the top label is always kept).
std::vector<PlacedLabel> logAxisPlaced(int left, int width, double fmax, const TextWidth &textWidth);

// Label interval of the Bark axis: the smallest l ≥ 1 with
// (2 width) / (l E) ≤ textWidth, E = truncate(width / zmax).
int barkLabelInterval(int width, double zmax, int textWidth);

// Step in dB between the level-bar labels: 3 dB doubled until the labels
// are 1.5 text heights apart on a bar barHeight pixels tall showing rmin dB.
double levelLabelStep(int barHeight, double rmin, int textHeight);

// Percent labels of a waveform panel height pixels tall at full scale pmax:
// value is the position in percent from the bottom (-pmax … pmax), text
// what is written, top to bottom order reversed (bottom first).
std::vector<AxisLabel> amplitudeLabels(int height, int pmax, int textHeight);

} // namespace osc
