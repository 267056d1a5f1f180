// The info texts of a spectrum window's waveform pane: the value under a
// click, and after a key the time in an averaged region, the zero-crossing
// fundamental, or the period from the start mark to the cursor with its
// frequency and note name. The count values shown lie evenly across the
// pane's time axis (Lfft frames from start for a single frame, start to end
// otherwise), so an index, its time and the cursor line on that axis always
// agree; on a single frame of Lfft raw values one value is one frame. Pure
// computation; any thread.
#pragma once

#include "FftWaveKeys.h"

#include <cstdint>
#include <string>

struct FftWaveReading {
    const char *fileName = ""; // not owned
    double sr = 0.0;
    std::uint32_t start = 0; // region, frames; start == end: a single frame
    std::uint32_t end = 0;
    int lfft = 0;
    const float *values = nullptr; // the waveform data, count values; not owned
    int count = 0;                 // the values shown
    int index = 0; // cursor index
    int mark = 0;  // the shared start mark
    FftWaveMode mode = FftWaveMode::Period;
};

// The mean period in samples between the first and the last upward zero
// crossing of values[0..count); 0 with fewer than two crossings.
double fftZeroCrossingPeriod(const float *values, int count);

// The time of index (may lie between values) on the pane's axis, seconds.
double fftWaveSeconds(const FftWaveReading &reading, double index);

// The amplitude axis's maximum in per cent of full scale for a largest
// absolute value peak of samples of bps bytes (full scale 2^(8 bps - 1),
// a real power, so 32-bit samples stay positive).
double fftWavePercent(double peak, int bps);

// After a click: the index, its time and its value.
std::string fftWaveClickText(const FftWaveReading &reading);
// After a key of the table.
std::string fftWaveKeyText(const FftWaveReading &reading);
