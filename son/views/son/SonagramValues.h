// The numbers of a sonagram window: the sonagram pane gives the matrix of
// levels in dB (a row per frequency bin, a column per sonagram column) and,
// as a second block, the RMS curve; the RMS pane gives the curve alone.
// Pure; any thread.
#pragma once

#include "SfSpecParams.h"
#include "SonTexts.h"
#include "ValueTable.h"

// levels: width columns of height bins each (column-major), dB; rms: width
// values, dB; params: the settings as computed.
ValueTable sonagramValues(const SonRegion &region, const SfSpecParams &params, const float *levels, int width,
                          int height, const float *rms);

// The RMS pane's count values, dB.
ValueTable rmsPaneValues(const SonRegion &region, const SfSpecParams &params, const float *rms, int count);
