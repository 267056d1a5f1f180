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

// Frames of the average: the positions start, start + shift, ... below end
// whose lfft frames lie wholly inside the file (position + lfft <=
// fileFrames). Frames running past the end would be padded with zeros and
// pull the average down. When no frame lies wholly inside, 1: the padded
// frame at start. shift >= 1.
std::int64_t sfAveragedFrames(const SfAnalysisRegion &region, int shift, int lfft, std::int64_t fileFrames);

// mean[0..Lfft/2) = the mean over the sfAveragedFrames frames at
// region.start + j Shift of their spectra (dB or magnitude, per frame, so a
// mean of dB values, not of powers), each frame multiplied by window (Lfft
// values); a dB bin of zero power counts as the silence level
// (sfAtLeastSilence), so the mean stays finite. p must hold usable settings
// (Lfft a power of two, Shift >= 1). Each core sums its own contiguous
// frames in float; the parts' sums are then added in order, so results
// differ from one left-to-right sum only by rounding. progress counts frames
// and can cancel. mean needs Lfft + 2 floats.
SfAverageOutcome sfAverageSpectra(const SfAnalysisSource &source, const SfAnalysisRegion &region,
                                  const SfSpecParams &p, const float *window, bool db, float *mean,
                                  SfAnalysisProgress *progress);
