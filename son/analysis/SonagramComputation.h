// The sonagram of a task region: W columns of dB power spectra, one per
// analysis frame, with the RMS level of each windowed frame, mapped onto 256
// grey levels below the loudest value. Shared by the sonagram view and
// sfanalyze. No Qt; may run on any thread (the view runs it on a worker and
// polls the progress).
#pragma once

#include "AnalysisProgress.h"
#include "AnalysisSource.h"
#include "AnalysisStatus.h"
#include "SfSpecParams.h"

#include <cstdint>
#include <memory>

struct SfSonagram {
    SfAnalysisStatus status = SfAnalysisStatus::Done;
    // The settings as computed: sfUsableSonagramParams of the input (Fmin 0,
    // Fmax at most sr / 2, ...), with maxLevel the loudest value in dB and
    // Floor = truncate(maxLevel - Range). The view copies these into its item.
    SfSpecParams params;
    int width = 0;  // W columns
    int height = 0; // H rows = truncate(Lfft Fmax / sr), at least 1
    // Grey indices, height rows of width bytes, row 0 at the top holding bin
    // H - 1; 0 at or below the floor, 255 the loudest. Shown as grey
    // 255 - index (white silence, black loudest).
    std::unique_ptr<std::uint8_t[]> indices;
    // RMS level of each column's windowed frame, dB (sfRmsLevelDb: the
    // silence level for a frame of zeros); width values.
    std::unique_ptr<float[]> rms;
    // The dB power level of every bin, width columns of height bins each
    // (bin k of column c at c height + k): the numbers behind the greys.
    std::unique_ptr<float[]> levels;
};

// First frame of column i: truncate(i (len / width) + start + 0.5), the
// quotient in double precision; short regions repeat positions (start for
// a width below 1).
std::int64_t sfSonagramColumnFrame(int column, int width, const SfAnalysisRegion &region);

// Grey index of level v above floorLevel (= maxLevel - Range) with scale
// 256 / Range: 0 when v <= floorLevel, else truncate(scale (v - floorLevel)),
// at most 255.
std::uint8_t sfGreyIndex(float v, double floorLevel, double scale);

// Computes the sonagram of region with the settings params (made usable
// first) at width columns (at least 1). Frames past the end of the file read
// as 0. A silent region (no bin above minus infinity) gives maxLevel 0 and a
// white image. progress, when given, counts finished columns out of width
// and can cancel. status Unreadable for a bad channel, sample width, width
// or sampling rate; NoMemory when the buffers do not fit.
SfSonagram sfComputeSonagram(const SfAnalysisSource &source, const SfAnalysisRegion &region,
                             const SfSpecParams &params, int width, SfAnalysisProgress *progress = nullptr);
