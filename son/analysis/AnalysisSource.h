// The channel data an analysis reads: where the samples are, the sampling
// rate and the number of frames, taken from the sound file's record.
#pragma once

#include "toolkit/SfChannelReader.h"

#include <cstdint>

struct SfAnalysisSource {
    SfSampleSource samples; // descriptor, offset, layout, format flags
    std::int32_t sr = 0;    // sampling rate, Hz
    std::int64_t len = 0;   // frames in the file
};

// What to analyse: frames start .. end (Len = end - start) of one channel.
struct SfAnalysisRegion {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    int channel = 0;
};

// From any sound record with fd, ofs, nch, bpf, fmt, sr and len (SfRecord, SfHeader).
template <typename Header>
SfAnalysisSource sfAnalysisSource(const Header &h)
{
    return {sfSampleSource(h), h.sr, h.len};
}

// True when channel exists and the sample width is one the readers decode.
bool sfReadableChannel(const SfAnalysisSource &source, int channel);

// count frames of channel from startFrame (any value, also past the end)
// into out[0..count), multiplied by window[i] when window is not null.
// Frames at or beyond source.len read as 0, so bytes after the sound data
// (trailing chunks) are never taken for samples. Returns the frames read.
int sfReadFrames(const SfAnalysisSource &source, float *out, const float *window, int count, std::int64_t startFrame,
                 int channel);
