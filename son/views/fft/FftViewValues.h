// The numbers of a spectrum pane: bin, frequency, level (dB power or
// magnitude, as computed) and the smoothed level when the window shows it.
// Pure; any thread.
#pragma once

#include "AnalysisValues.h"

// params: the item's settings with its spectrum (and smoothed) buffer of
// Lfft / 2 bins; db: the levels are dB rather than magnitudes.
ValueTable spectrumPaneValues(const ValueOrigin &origin, const SfSpecParams &params, bool db);
