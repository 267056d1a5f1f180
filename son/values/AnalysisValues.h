// The tables of an analysis: what the spectrum, sonagram and RMS windows
// export and what sfanalyze prints, built from the same results so that both
// give the same numbers. Pure; any thread.
#pragma once

#include "AnalysisSource.h"
#include "SfSpecParams.h"
#include "ValueTable.h"

#include <string>

// Where the numbers come from: the sound file (path, UTF-8), its sampling
// rate and the analysed region.
struct ValueOrigin {
    std::string file;
    int sr = 0;
    SfAnalysisRegion region;
};

// Puts comment lines naming the file, channel and region (frames and
// seconds), and the analysis settings of params when given, before block's
// own comments.
void prependOrigin(ValueBlock &block, const ValueOrigin &origin, const SfSpecParams *params);

// "bin", "frequency_hz", "level" (and "smoothed" when smoothed is given):
// one row per bin 0 .. bins - 1 at frequency k sr / lfft.
ValueBlock spectrumValues(const float *level, const float *smoothed, int bins, int lfft, int sr);

// "column", "frame", "rms_db": per sonagram column its index, first frame
// and RMS level in dB.
ValueBlock sonagramRmsValues(const float *rms, int width, const SfAnalysisRegion &region);

// The RMS curve against time: "column", "frame", "time_s", "rms_db".
ValueBlock rmsCurveValues(const float *rms, int width, const SfAnalysisRegion &region, int sr);

// The sonagram's levels: "bin", "frequency_hz", then the time in seconds of
// each column's first frame as the header; one row per bin 0 .. height - 1
// with its frequency k sr / lfft and its level in dB in every column.
// levels holds width columns of height bins each (column-major).
ValueBlock sonagramLevelValues(const float *levels, int width, int height, int lfft,
                               const SfAnalysisRegion &region, int sr);
