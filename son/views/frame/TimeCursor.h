// The time cursor and block of the sonagram and waveform views, and the
// head bar's selection edges: the state kept in the item, the mapping
// between window pixels and frames, and the rules that every mouse action
// and key ends with. Pure computation; any thread.
#pragma once

#include "resources/son/ViewLayout.h"

#include <cstdint>

// What an item keeps of its view's cursor: frames of the block and cursor,
// the channel the view publishes to the head, the cursor's pixel and the
// son_view::CF_* bits.
struct TimeCursor {
    std::uint32_t blockSt = 0;
    std::uint32_t blockEn = 0;
    std::int32_t chan = 0;
    std::int32_t curX = son_view::kPlotLeft;
    std::uint32_t curPos = 0;
    std::int32_t flags = son_view::CF_VISIBLE;
};

// The block's left and right edges, window pixels.
struct BlockEdges {
    int left = son_view::kPlotLeft;
    int right = son_view::kPlotLeft;
};

// A region of frames [start, start + length] spread over plotWidth pixels
// that begin at origin (son_view::kPlotLeft for the views).
class TimeAxis {
public:
    TimeAxis(std::uint32_t start, std::uint32_t length, int plotWidth, int origin = son_view::kPlotLeft);

    // The frame under pixel x, rounded; clamped to 0 … 2^32 - 1. start for
    // an empty plot.
    std::uint32_t frameAt(int x) const;
    // The pixel of frame, rounded (rounded) or truncated; origin for an empty
    // region.
    int pixelOf(std::uint32_t frame, bool rounded = true) const;
    // The pixel of a play time in seconds at sr frames per second, truncated.
    int pixelOfPlayTime(double seconds, double sr) const;

    std::uint32_t start() const { return m_start; }
    std::uint32_t length() const { return m_length; }
    int plotWidth() const { return m_plotWidth; }

private:
    int clampPixel(double offset) const;

    std::uint32_t m_start;
    std::uint32_t m_length;
    int m_plotWidth;
    int m_origin;
};

// flags with the edge nearer to x made active: the end edge when x is
// strictly nearer to right, else the start edge.
int chooseActiveEdge(int flags, int x, const BlockEdges &edges);
// Moves the active edge of flags to x.
void moveActiveEdge(int flags, BlockEdges &edges, int x);
// Swaps edges that have crossed and toggles both edge bits, so that the edge
// under the mouse stays active; returns the new flags.
int orderEdges(BlockEdges &edges, int flags);
// The block that Shift+Home, Shift+End and Ctrl+A leave on a plot from
// left to right (window pixels): from the plot's start to the cursor, from
// the cursor to the plot's end, or the whole plot.
enum class BlockKey { ToStart, ToEnd, All };
BlockEdges blockByKey(BlockKey key, int curX, int left, int right);
// Moves the active edge of flags by delta pixels when it lands within
// low ... high; false (nothing moved) otherwise or without an active edge.
bool stepActiveEdge(int flags, BlockEdges &edges, int delta, int low, int high);
// The end of every action: orders the edges, takes curPos from curX, then
// collapses the block onto the cursor (CF_CURSOR_MOVED) or takes it from the
// edges (CF_BLOCK_MOVED).
void settleAfterAction(TimeCursor &cursor, BlockEdges &edges, const TimeAxis &axis);
