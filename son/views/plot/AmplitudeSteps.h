// The labels of the waveform's amplitude axis: a symmetric axis in per cent
// of full scale whose step keeps labels about two text heights apart.
// Pure computation; any thread.
#pragma once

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
