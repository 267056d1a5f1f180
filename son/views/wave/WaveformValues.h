// The numbers of a waveform window: every sample of the region when it has
// at most son_value_text::kSampleRowLimit frames, else the minimum and
// maximum of each chunk the window draws. The header says which. Pure; any
// thread.
#pragma once

#include "AnalysisValues.h"
#include "WaveDisplay.h"

// read: frames of the region's channel; display: the window's count values
// (pairs of chunk minimum and maximum for a region longer than count).
ValueTable waveformValues(const ValueOrigin &origin, const WaveFrameReader &read, const float *display, int count);
