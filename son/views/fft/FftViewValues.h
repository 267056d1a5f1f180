// The numbers of a spectrum window: the spectrum pane's bin, frequency,
// level (dB power or magnitude, as computed) and the smoothed level when the
// window shows it; the waveform pane's samples or chunk extremes. Pure; any
// thread.
#pragma once

#include "AnalysisValues.h"

// params: the item's settings with its spectrum (and smoothed) buffer of
// Lfft / 2 bins; db: the levels are dB rather than magnitudes.
ValueTable spectrumPaneValues(const ValueOrigin &origin, const SfSpecParams &params, bool db);

// The waveform pane's count values: raw frames from the region's start, or
// with pairs, (minimum, maximum) pairs of consecutive chunks of the region.
ValueTable spectrumWaveValues(const ValueOrigin &origin, const float *values, int count, bool pairs);
