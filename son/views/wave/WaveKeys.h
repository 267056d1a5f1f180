// What a key does in a waveform window: the key table as a pure function of
// the cursor state, the display data and the keys held, giving the changed
// state and the playback to stop or start. Pure computation; any thread.
#pragma once

#include "TimeCursor.h"
#include "TimeKeyResult.h"
#include "WavePoints.h"

#include <cstdint>

// The keys the waveform view answers; Other for every other key.
enum class WaveKey {
    PlayAll,        // Enter, F4
    Stop,           // Esc, Numpad 0, F7
    Space,
    End,
    Home,
    Left,
    Right,
    SelectAll,      // Ctrl+A
    PlayBlock,      // F6
    PlayFromCursor, // F8
    Other,
};

// The cursor state of the view: the item's time cursor, the block edges on
// screen and the cursor's index in the display data.
struct WaveCursor {
    TimeCursor cursor;
    BlockEdges edges;
    int index = 0;
};

using WavePlayRequest = TimePlayRequest;
using WaveKeyResult = TimeKeyResult;

// The keys held, the display data (values: count() floats of points,
// caller-owned, may be null without values), the region's time axis and
// the play settings a key reads.
struct WaveKeyContext {
    bool shift = false;
    bool ctrl = false;
    const float *values = nullptr;
    WavePoints points{0, 0};
    TimeAxis axis{0, 0, 0};
    double sr = 0.0;             // frames per second of the file
    std::uint32_t fileLength = 0; // frames of the file
    bool playWithCursor = false;  // the "PlayWithCursor" play option
};

// Applies key to state; playToggle is the toggle all waveform windows share
// (1: the next Space plays). A moved cursor stands on its point's pixel,
// with CF_CURSOR_MOVED set; a changed block sets CF_BLOCK_MOVED.
WaveKeyResult applyWaveKey(WaveKey key, const WaveKeyContext &context, WaveCursor &state, int &playToggle);
