// What a key does in a spectrum window's waveform pane: the cursor index
// over the waveform data, the measuring mode and the start mark that all
// such panes share. Pure computation; any thread.
#pragma once

// The keys the pane answers; Other for every other key.
enum class FftWaveKey {
    Stop,        // Esc, F7
    End,
    Home,
    Left,
    Right,
    Fundamental, // F
    Mark,        // S
    Play,        // F4
    Other,
};

// What the info text measures.
enum class FftWaveMode {
    Period,       // mark to cursor in samples
    Fundamental,  // mean distance of the upward zero crossings
    ZeroCrossing, // mark to cursor between interpolated zero crossings
};

struct FftWaveCursor {
    int index = 0;
    FftWaveMode mode = FftWaveMode::Period;
};

// The waveform data: the count values shown, caller-owned. The cursor
// index stays below count.
struct FftWaveContext {
    bool ctrl = false;
    const float *values = nullptr;
    int count = 0;
};

struct FftWaveKeyResult {
    bool handled = false; // a key of the table: the info text and cursor follow
    bool stop = false;
    bool play = false;
};

// Applies key; mark is the start mark all waveform panes share.
FftWaveKeyResult applyFftWaveKey(FftWaveKey key, const FftWaveContext &context, FftWaveCursor &cursor, int &mark);

// True when an upward zero crossing lies between k and k + 1:
// values[k] <= 0 < values[k + 1].
bool fftUpwardCrossing(const float *values, int count, int k);
// Where that crossing lies, k - values[k] / (values[k + 1] - values[k]);
// k itself when k + 1 is beyond the data or the two values are equal.
double fftCrossingPosition(const float *values, int count, int k);
