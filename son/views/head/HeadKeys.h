// What a key does to the head selection: the key table of the head window
// as a pure function of the state, the plot and the keys held, giving the
// changed state and the playback to start or stop. Pure computation; any
// thread.
#pragma once

#include "HeadPlot.h"
#include "HeadState.h"

#include <cstdint>
#include <optional>

// The keys the head window answers; Other for every other key.
enum class HeadKey {
    PlayAll,   // Enter, F4
    Space,
    Stop,      // Esc, Numpad 0, F7
    End,
    Home,
    Left,
    Right,
    Up,
    Down,
    SelectAll, // Ctrl+A
    F6,
    F8,
    Other,
};

// A region to play: frames first up to last, looping or not; positions: the
// head window receives play positions.
struct HeadPlayRequest {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    bool loop = false;
    bool positions = true;

    bool operator==(const HeadPlayRequest &) const = default;
};

// What the window does after a key.
struct HeadKeyResult {
    bool consumed = false; // false: the key passes on
    bool changed = false;  // the selection, cursor or channel changed: store, status, repaint
    bool stop = false;     // stop the player
    std::optional<HeadPlayRequest> play;
};

// The keys held with a key, and the play settings a key reads.
struct HeadKeyContext {
    bool shift = false;
    bool ctrl = false;
    double sr = 0.0;            // frames per second of the file
    bool playWithCursor = false; // the "PlayWithCursor" play option
};

// The end of every change of the selection: edges that have crossed are
// swapped (both edge bits toggled, so the edge being moved stays active),
// and an edge that moved away from where the change found the edges
// (before) takes its frame from its pixel. An edge still on a pixel of
// before keeps that edge's frame, so a region set to the frame elsewhere
// survives moves, channel changes and a band dragged over itself.
void settleSelection(HeadState &state, const BlockEdges &before, const HeadPlot &plot);

// Applies key to state on plot (its length and channel count are the
// file's). playToggle is the window's Space toggle (set: the next Space
// plays). Changes only state and playToggle; an empty plot answers nothing.
HeadKeyResult applyHeadKey(HeadKey key, const HeadKeyContext &context, const HeadPlot &plot, HeadState &state,
                           bool &playToggle);
