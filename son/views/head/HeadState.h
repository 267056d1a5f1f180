// The head selection of a sound file as the head window works on it: the
// selected frames and channel, the band's edges and the cursor in window
// pixels, and the edge bits. It lives in the file's own task region, so it
// travels with the file. Pure computation; any thread.
#pragma once

#include "TimeCursor.h"
#include "resources/son/HeadTexts.h"

#include <cstdint>

struct SfTask;

struct HeadState {
    std::uint32_t start = 0; // headStart, frame
    std::uint32_t end = 0;   // headEnd, frame
    int chan = 0;            // headChan, 0 ... channels - 1
    BlockEdges edges;        // headSelLeft, headSelRight, window pixels
    int curX = son_head::kPlotLeft; // headCurX, window pixels
    int flags = 0;           // son_view::CF_EDGE_START, CF_EDGE_END, CF_BLOCK_MOVED
};

// The state kept in task (words start, end, channel, left, right,
// playCursor and flags), its channel limited to 0 ... channels - 1 (0 without
// channels) so that a selection made elsewhere cannot point past the file.
HeadState loadHeadState(const SfTask &task, int channels);
// Writes state back into the same words of task.
void storeHeadState(const HeadState &state, SfTask &task);
