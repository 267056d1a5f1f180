// The mean spectrum of many frames, spread over the cores.
#pragma once

#include "AnalysisProgress.h"
#include "AnalysisSource.h"
#include "AnalysisStatus.h"
#include "SfSpecParams.h"

#include <cstdint>

struct SfAverageOutcome {
    SfAnalysisStatus status = SfAnalysisStatus::Done;
    std::int64_t frames = 0; // frames averaged
};

// Frames of the average: positions start, start + shift, ... while below
// end, at least one. shift >= 1.
std::int64_t sfAveragedFrames(const SfAnalysisRegion &region, int shift);

// mean[0..Lfft/2) = the mean over the frames at region.start + j Shift below
// region.end (at least one) of their spectra (dB or magnitude, per frame, so
// a mean of dB values, not of powers), each frame multiplied by window
// (Lfft values). p must hold usable settings (Lfft a power of two, Shift >=
// 1). Each core sums its own contiguous frames in float; the parts' sums are
// then added in order, so results differ from one left-to-right sum only by
// rounding. progress counts frames and can cancel. mean needs Lfft + 2 floats.
SfAverageOutcome sfAverageSpectra(const SfAnalysisSource &source, const SfAnalysisRegion &region,
                                  const SfSpecParams &p, const float *window, bool db, float *mean,
                                  SfAnalysisProgress *progress);
