// What a key does in the sonagram pane: the key table as a pure function of
// the cursor state, the plot and the keys held, giving the changed state,
// the playback to stop or start and whether to write the log line. Pure
// computation; any thread.
#pragma once

#include "TimeCursor.h"
#include "TimeKeyResult.h"

#include <cstdint>

// The keys the sonagram pane answers; Other for every other key.
enum class SonKey {
    PlayAll,        // Enter, F4
    Stop,           // Esc, Numpad 0, F7
    Space,
    End,
    Home,
    Left,
    Right,
    SelectAll,      // Ctrl+A
    PlayPiece,      // P (not with Ctrl)
    Log,            // W
    ToBlockStart,   // Numpad 1
    ToBlockEnd,     // Numpad 2
    PlayBlock,      // F6
    PlayFromCursor, // F8
    Other,
};

// The cursor state of the view: the item's time cursor and the block edges
// on screen.
struct SonCursor {
    TimeCursor cursor;
    BlockEdges edges;
};

using SonPlayRequest = TimePlayRequest;
using SonKeyResult = TimeKeyResult;

// The keys held, the region's time axis over the plot and what the keys
// that play a piece read.
struct SonKeyContext {
    bool shift = false;
    bool ctrl = false;
    TimeAxis axis{0, 0, 0};
    std::int32_t lfft = 0;        // frames of a piece (P, "PlayWithCursor")
    bool playWithCursor = false;  // the "PlayWithCursor" play option
};

// The cursor frame of the piece keys: truncate((curX - 28) Len / plot width
// + Start); Start without a plot.
std::uint32_t sonCursorFrame(const TimeAxis &axis, int curX);

// Applies key to state; playToggle is the view's Space toggle (1: the next
// Space plays). A moved cursor sets CF_CURSOR_MOVED, a changed block
// CF_BLOCK_MOVED. Requests for no frames (an empty block) are left out.
SonKeyResult applySonKey(SonKey key, const SonKeyContext &context, SonCursor &state, int &playToggle);
