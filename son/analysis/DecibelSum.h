// The inner loop of a dB average: the power of each bin of a real FFT turned
// into dB and added to a running sum, vectorised. A library log10 per bin
// costs four times the transform itself, so long averages use this instead.
#pragma once

// acc[k] += 10 log10(re_k^2 + im_k^2) for k = 0 .. n - 1, where re_k =
// pairs[2k] and im_k = pairs[2k + 1] (the layout cfast leaves); a bin of
// zero power adds the silence level son_analysis::kSilenceDb and no bin adds
// less (sfAtLeastSilence), so averages stay finite. The power
// is taken in single precision and its logarithm by a polynomial good to
// about one float rounding: within 2e-5 dB plus a rounding of the result of
// a double-precision log10, over the whole float range. Any thread;
// caller-owned arrays.
void sfAccumulateDecibels(float *acc, const float *pairs, int n);
