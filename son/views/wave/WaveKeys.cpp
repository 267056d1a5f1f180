/*
 * Turns a key into a changed cursor state and a request to play or stop, without touching a
 * window. applyWaveKey first offers the key to playKey, which carries out the playback keys and
 * marks them consumed. The remaining keys move the cursor by data index or, with Shift, change the
 * block by pixel; the moved flags then tell the caller which of the two happened. The state and
 * the play toggle belong to the caller and are changed in place.
 */
#include "WaveKeys.h"

#include "resources/son/WaveTexts.h"

#include <algorithm>

using namespace son_view;

namespace {

void flip(int &toggle) { toggle = toggle ? 0 : 1; }

// The cursor's frame as the stopping keys leave it: taken from its pixel.
void takeCursorFrame(const WaveKeyContext &context, WaveCursor &state)
{
    state.cursor.curPos = context.axis.frameAt(state.cursor.curX);
}

std::uint32_t regionEnd(const TimeAxis &axis) { return axis.start() + axis.length(); }

// The active edge moved by delta pixels, when it stays inside the plot.
void stepEdge(const WaveKeyContext &context, WaveCursor &state, int delta)
{
    // Both limits are pixels the edge may stand on: a plot 1000 wide starting at 28 allows 28 to
    // 1027. A refused step leaves the moved flag clear.
    if (stepActiveEdge(state.cursor.flags, state.edges, delta, kPlotLeft, kPlotLeft + context.axis.plotWidth() - 1))
        state.cursor.flags |= CF_BLOCK_MOVED;
}

// Shift+Home, Shift+End and Ctrl+A.
void setBlock(const WaveKeyContext &context, WaveCursor &state, BlockKey key)
{
    // Unlike stepEdge, this passes the pixel just past the plot as the right limit.
    state.edges = blockByKey(key, state.cursor.curX, kPlotLeft, kPlotLeft + context.axis.plotWidth());
    state.cursor.flags |= CF_BLOCK_MOVED;
}

// The cursor moved to index: it stands on its point's pixel.
void placeCursor(const WaveKeyContext &context, WaveCursor &state, int index)
{
    state.index = index;
    // The pixel is derived from the index, so both change together; setting curX alone would take
    // the cursor off its point.
    state.cursor.curX = context.points.pixelOf(index);
    state.cursor.flags |= CF_CURSOR_MOVED;
}

// With "PlayWithCursor" a cursor step lets a tenth of a second from the
// cursor's new frame be heard.
std::optional<WavePlayRequest> cursorPiece(const WaveKeyContext &context, const WaveCursor &state)
{
    if (!context.playWithCursor)
        return std::nullopt;
    const std::uint32_t first = context.axis.frameAt(state.cursor.curX);
    const auto piece = std::uint64_t(context.sr) / son_wave::kCursorPlayDivisor;
    // The sum is formed in 64 bits, so it can't wrap before it is cut to the file's length. At
    // 44100 frames per second a tenth is 4410 frames: from 100000 the piece ends at 104410, or at
    // 102000 in a file of that length.
    const auto last = std::uint32_t(std::min<std::uint64_t>(first + piece, context.fileLength));
    // At or past the end of the file there is nothing to hear, so no request is made.
    if (last <= first)
        return std::nullopt;
    return WavePlayRequest{first, last, false, false, false};
}

void stepCursor(const WaveKeyContext &context, WaveCursor &state, int direction, int step, WaveKeyResult &result)
{
    if (context.ctrl) {
        // A peak search counts as a move even when it finds nothing.
        placeCursor(context, state, context.points.nextPeak(context.values, state.index, direction));
        // Leaves before cursorPiece, so a jump to a peak makes no sound even with playWithCursor
        // set.
        return;
    }
    const int count = context.points.count();
    // A step that would leave the data is dropped, not shortened: with 500 points and step 1,
    // index 499 doesn't move right, sets no flag and plays nothing.
    if (direction < 0 && state.index >= step)
        placeCursor(context, state, state.index - step);
    else if (direction > 0 && state.index < count - step)
        placeCursor(context, state, state.index + step);
    else
        return;
    result.play = cursorPiece(context, state);
}

// The consumed keys: playback.
WaveKeyResult playKey(WaveKey key, const WaveKeyContext &context, WaveCursor &state, int &playToggle)
{
    WaveKeyResult result;
    // Assumed for every key and taken back in the default branch, so a new playback key needs only
    // its own case.
    result.consumed = true;
    const TimeAxis &axis = context.axis;
    switch (key) {
    case WaveKey::PlayAll: result.play = WavePlayRequest{axis.start(), regionEnd(axis), false, true, true}; break;
    case WaveKey::Stop:
        result.stop = true;
        // Stopping also flips the shared toggle, which decides whether the next Space plays.
        flip(playToggle);
        takeCursorFrame(context, state);
        break;
    case WaveKey::Space:
        result.stop = true;
        // A toggle of 1 plays from the cursor to the end of the region and sets 0; a toggle of 0
        // only stops and sets 1, so the Space after it plays.
        if (playToggle) {
            playToggle = 0;
            // Reads curPos before takeCursorFrame below replaces it with the frame of the cursor's
            // pixel; the other order could start playback at a different frame.
            result.play = WavePlayRequest{state.cursor.curPos, regionEnd(axis), false, false, true};
        } else {
            playToggle = 1;
        }
        takeCursorFrame(context, state);
        break;
    case WaveKey::PlayBlock:
        result.play = WavePlayRequest{state.cursor.blockSt, state.cursor.blockEn, context.shift, false, true};
        flip(playToggle);
        takeCursorFrame(context, state);
        break;
    case WaveKey::PlayFromCursor:
        flip(playToggle);
        // This key leaves curPos as it is, unlike the other keys that change the toggle.
        result.play = WavePlayRequest{state.cursor.curPos, regionEnd(axis), false, false, true};
        break;
    default: result.consumed = false; break;
    }
    return result;
}

} // namespace

WaveKeyResult applyWaveKey(WaveKey key, const WaveKeyContext &context, WaveCursor &state, int &playToggle)
{
    WaveKeyResult result = playKey(key, context, state, playToggle);
    // Playback keys return before the moved flags are cleared, so those keep their earlier values.
    if (result.consumed)
        return result;
    // Cleared first, so that afterwards the flags speak for this key alone.
    state.cursor.flags &= ~(CF_BLOCK_MOVED | CF_CURSOR_MOVED);
    // The Ctrl step takes effect only on a block edge: without Shift, Ctrl turns the arrow into a
    // peak search, which ignores step.
    const int step = context.ctrl ? son_wave::kCtrlStep : 1;
    // Without points the last index is held at 0 instead of -1, and pixelOf then gives the plot's
    // left edge.
    const int last = std::max(context.points.count() - 1, 0);
    switch (key) {
    case WaveKey::End:
        if (context.shift) {
            setBlock(context, state, BlockKey::ToEnd);
        } else {
            placeCursor(context, state, last);
        }
        break;
    case WaveKey::Home:
        if (context.shift) {
            setBlock(context, state, BlockKey::ToStart);
        } else {
            placeCursor(context, state, 0);
        }
        break;
    case WaveKey::Left:
    case WaveKey::Right: {
        const int direction = key == WaveKey::Left ? -1 : 1;
        if (context.shift)
            stepEdge(context, state, direction * step);
        else
            stepCursor(context, state, direction, step, result);
        break;
    }
    case WaveKey::SelectAll: setBlock(context, state, BlockKey::All); break;
    default: break;
    }
    return result;
}
