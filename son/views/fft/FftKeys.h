// What a key does in a spectrum pane: the key table as a pure function of
// the cursor (bin, peak mode, comb height, comb or line) and the spectrum,
// giving the changed cursor and what the view carries out afterwards.
// Pure computation; any thread.
#pragma once

#include "LevelWindow.h"

// The keys the spectrum pane answers; Other for every other key.
enum class FftKey {
    Stop,     // Esc, F7
    End,
    Home,
    Left,
    Right,
    Up,
    Down,
    Harmonic, // G
    Log,      // W
    Play,     // F4
    Other,
};

struct FftCursor {
    int bin = 0;            // cursor bin
    bool peakMode = false;  // frequency refined by the parabolic offset
    int curY = 0;           // height of the harmonic comb, window pixels
    bool harmonic = false;  // comb of harmonics instead of the line
};

// The spectrum (values: at least bins.last + 1 floats when bins.last is
// below the spectrum's bin count; caller-owned), the shown bins, the level
// floor a peak must exceed and the plot's top and bottom.
struct FftKeyContext {
    bool ctrl = false;
    const float *values = nullptr;
    int count = 0; // values in the spectrum (Lfft / 2)
    SfBinSpan bins;
    double floor = 0.0;
    int plotTop = 0;
    int plotBottom = 0;
};

struct FftKeyResult {
    bool update = false; // the cursor frequency, display and status follow
    bool stop = false;   // stop the player
    bool play = false;   // play the analysed frames
    bool log = false;    // append the data-log line
};

FftKeyResult applyFftKey(FftKey key, const FftKeyContext &context, FftCursor &cursor);

// The cursor frequency in Hz: (bin + offset) x sr / lfft, offset being the
// parabolic offset of the bin in peak mode and 0 otherwise.
double fftCursorFrequency(const FftCursor &cursor, const float *values, int count, double sr, int lfft);
