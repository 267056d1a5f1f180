/*
 * Turns a key into a changed HeadState plus a request to play or stop. applyHeadKey answers the
 * playback keys itself and sends the others to moveSelection, which works in window pixels. Once a
 * move succeeds, settleSelection orders the edges and brings the frames into line with them,
 * comparing against a copy of the edges taken before the move. Play requests are only returned in
 * the result; acting on them is left to the caller.
 */
#include "HeadKeys.h"

#include "resources/son/HeadTexts.h"

#include <algorithm>

using namespace son_head;
using namespace son_view;

namespace {

constexpr int kEdgeBits = CF_EDGE_START | CF_EDGE_END;

// With no edge active yet, the one nearer the cursor becomes active first,
// so Shift+arrow always has an edge to move.
void takeActiveEdge(HeadState &state)
{
    if (!(state.flags & kEdgeBits))
        state.flags = chooseActiveEdge(state.flags, state.curX, state.edges);
}

void collapseAt(HeadState &state, int x)
{
    state.curX = state.edges.left = state.edges.right = x;
}

// Moves the cursor (or with Shift the active edge) by delta pixels when it
// stays within the plot; false when it would leave it.
bool stepCursor(const HeadKeyContext &context, const HeadPlot &plot, HeadState &state, int delta,
                HeadKeyResult &result)
{
    // With Shift the cursor stays put and no piece is played. An edge has to be active before
    // stepActiveEdge reads the flags.
    if (context.shift) {
        takeActiveEdge(state);
        return stepActiveEdge(state.flags, state.edges, delta, plot.left(), plot.right());
    }
    const int x = state.curX + delta;
    // A step past either border is refused whole, not shortened: 5 pixels from the left, a step of
    // 10 changes nothing. The right border itself is allowed, though it is exclusive for drawing.
    if (x < plot.left() || x > plot.right())
        return false;
    collapseAt(state, x);
    if (context.playWithCursor) {
        const std::uint32_t first = plot.frameAt(x);
        const auto piece = std::uint32_t(std::max(context.sr, 0.0) / kCursorPieceDivisor);
        // The outer min ends the piece with the file: from frame 900 of 1000, a piece of 300 stops
        // at 1000, not 1200.
        result.play = HeadPlayRequest{first, std::min(first + std::min(piece, plot.length()), plot.length()), false,
                                      false};
    }
    return true;
}

// The keys that move the selection, cursor or channel; false when the key
// had no effect.
bool moveSelection(HeadKey key, const HeadKeyContext &context, const HeadPlot &plot, HeadState &state,
                   HeadKeyResult &result)
{
    const int step = context.ctrl ? kCtrlKeyStep : kKeyStep;
    switch (key) {
    case HeadKey::End:
        if (context.shift) {
            state.edges = blockByKey(BlockKey::ToEnd, state.curX, plot.left(), plot.right());
        } else {
            collapseAt(state, plot.right());
        }
        return true;
    case HeadKey::Home:
        if (context.shift) {
            state.edges = blockByKey(BlockKey::ToStart, state.curX, plot.left(), plot.right());
            // Only after blockByKey has read the old cursor position. Shift+End, by contrast,
            // leaves the cursor where it is.
            state.curX = plot.left();
        } else {
            collapseAt(state, plot.left());
        }
        return true;
    case HeadKey::Left: return stepCursor(context, plot, state, -step, result);
    case HeadKey::Right: return stepCursor(context, plot, state, step, result);
    case HeadKey::Up:
        if (plot.channels() == 0)
            return false;
        // Wraps from channel 0 to the last one. With a single channel the number stays the same,
        // yet the key still counts as a change.
        state.chan = state.chan > 0 ? state.chan - 1 : plot.channels() - 1;
        return true;
    case HeadKey::Down:
        if (plot.channels() == 0)
            return false;
        state.chan = (state.chan + 1) % plot.channels();
        return true;
    case HeadKey::SelectAll: state.edges = blockByKey(BlockKey::All, state.curX, plot.left(), plot.right()); return true;
    default: return false;
    }
}

} // namespace

void settleSelection(HeadState &state, const BlockEdges &before, const HeadPlot &plot)
{
    state.flags = orderEdges(state.edges, state.flags);
    const std::uint32_t start = state.start;
    const std::uint32_t end = state.end;
    // Works on copies, as state.start is overwritten before the right edge is looked up. Example:
    // edges 100 and 200, the right one dragged to 90. After ordering they are 90 and 100, so start
    // comes from pixel 90 and end takes the old start frame, because 100 was before.left.
    const auto frameOf = [&](int x) {
        if (x == before.left)
            return start;
        return x == before.right ? end : plot.frameAt(x);
    };
    state.start = frameOf(state.edges.left);
    state.end = frameOf(state.edges.right);
}

HeadKeyResult applyHeadKey(HeadKey key, const HeadKeyContext &context, const HeadPlot &plot, HeadState &state,
                           bool &playToggle)
{
    HeadKeyResult result;
    if (plot.empty())
        return result;
    // The cursor's frame, by the same mapping as the selection's, so that a
    // collapsed selection and the cursor name one frame.
    const std::uint32_t cursorFrame = plot.frameAt(state.curX);
    switch (key) {
    case HeadKey::PlayAll: result.play = HeadPlayRequest{0, plot.length(), false, true}; break;
    case HeadKey::Space:
        if (playToggle)
            result.play = HeadPlayRequest{cursorFrame, plot.length(), false, true};
        else
            result.stop = true;
        playToggle = !playToggle;
        break;
    case HeadKey::Stop: result.stop = true; break;
    case HeadKey::F6:
        // Plain F6 requests the region even when it is empty. Shift+F6 loops it only when it holds
        // a frame, but the key is consumed either way.
        if (!context.shift)
            result.play = HeadPlayRequest{state.start, state.end, false, true};
        else if (state.start < state.end)
            result.play = HeadPlayRequest{state.start, state.end, true, true};
        break;
    case HeadKey::F8: result.play = HeadPlayRequest{cursorFrame, plot.length(), false, true}; break;
    case HeadKey::Other: return result;
    default: {
        const BlockEdges before = state.edges;
        if (!moveSelection(key, context, plot, state, result))
            return result;
        settleSelection(state, before, plot);
        result.changed = true;
        break;
    }
    }
    result.consumed = true;
    return result;
}
