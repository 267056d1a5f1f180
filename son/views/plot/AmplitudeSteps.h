// The labels of the waveform's amplitude axis: a symmetric axis in per cent
// of full scale whose step keeps labels about two text heights apart.
// Pure computation; any thread.
#pragma once

#include "toolkit/AxisLabels.h"

#include <vector>

// One pair of labels: +value above and -value below the zero line, offset
// pixels from it.
struct AmplitudeLabel {
    double value = 0.0; // per cent
    int offset = 0;     // pixels
};

// The step in per cent for a maximum of maximum per cent on a plot height
// pixels high with labels textHeight pixels high: p = trunc(log2(maximum /
// 100)), x = trunc(2^p x 100 x s / (2 textHeight) - 1) with s = height /
// (2 maximum), step = 2^(p - trunc(log2 x)) x 100; x below 1 counts as 1.
// 0 when maximum, height or textHeight is not positive or maximum is not
// finite.
double amplitudeStep(double maximum, int height, int textHeight);

// The labels k x step for k = 1, 2, … while k x step <= maximum, at
// trunc(k x step x s) pixels from the zero line; none where amplitudeStep
// gives 0.
std::vector<AmplitudeLabel> amplitudeLabels(double maximum, int height, int textHeight);

// Row of the zero line of a plot whose first and last rows are top and
// lastRow: the middle, rounded towards top.
int amplitudeZeroRow(int top, int lastRow);

// Every label of the axis left of a plot whose left column is left and
// whose rows run from top to lastRow: "0%" on the zero line, then "%.3g" of
// +value above and -value below it for each amplitudeLabels pair, each
// right-aligned 6 pixels left of the plot, centred on its row (the box's
// anchor) and moved inside bounds where it would stand out.
std::vector<axis::LabelBox> amplitudeAxisLabels(int left, int top, int lastRow, double maximum,
                                                const axis::TextMeasure &measure, const axis::Bounds &bounds);
