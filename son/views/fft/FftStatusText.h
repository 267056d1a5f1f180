// The spectrum pane's texts: the status text after every action, the
// information box and the data-log line. Pure computation; any thread.
#pragma once

#include <cstdint>
#include <string>

struct SfRecord;
struct SfSpecParams;

// The cursor as the texts show it.
struct FftCursorReading {
    int bin = 0;
    double frequency = 0.0; // Hz, with the parabolic offset in peak mode
    double level = 0.0;     // the spectrum's value at the bin
};

// The file name (last 25 characters), the start time, then bin, frequency,
// level (with "dB" when db) and the note name after A = reference Hz in
// notation (0 English, 1 German).
std::string fftStatusText(const SfRecord &record, std::uint32_t start, const FftCursorReading &cursor, bool db,
                          double reference, int notation);

// The region a spectrum was made of.
struct FftRegion {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    int channel = 0;
};

// The information box: the file, the region, then the settings, the lowest
// and highest of the count spectrum values (widened when equal) and the
// width of a bin.
std::string fftInfoText(const SfRecord &record, const FftRegion &region, const SfSpecParams &params,
                        const float *spectrum, int count);

// The "FFT" data-log line of the cursor, ending in "\r\n".
std::string fftLogLine(const SfRecord &record, const FftRegion &region, const SfSpecParams &params,
                       const FftCursorReading &cursor);
