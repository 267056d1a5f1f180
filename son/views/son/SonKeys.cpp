/*
 * Turns a key into a changed cursor state and a result that names what to play, stop or log,
 * without carrying any of it out. applySonKey first offers the key to consumedKey for P and F6,
 * then clears the moved flags and handles cursor, block and log keys itself, leaving the rest to
 * playKey. Cursor and block keys change pixels and set flags, while playback of a block or from
 * the cursor reads the frame fields blockSt, blockEn and curPos.
 */
#include "SonKeys.h"

#include "resources/son/SonTexts.h"

#include <algorithm>

using namespace son_view;

namespace {

// One past the region's last frame, matching the exclusive end that request expects.
std::uint32_t regionEnd(const TimeAxis &axis) { return axis.start() + axis.length(); }

int plotRight(const SonKeyContext &context) { return kPlotLeft + context.axis.plotWidth(); }

std::optional<SonPlayRequest> request(std::uint32_t first, std::uint32_t last, bool loop = false,
                                      bool positions = true)
{
    if (last <= first)
        return std::nullopt;
    // The head window follows every playback of the pane.
    return SonPlayRequest{first, last, loop, true, positions};
}

// Lfft frames that start (or, with Shift on P, end) at the cursor frame,
// without play positions.
std::optional<SonPlayRequest> piece(const SonKeyContext &context, int curX, bool endingThere)
{
    // Worked out in 64 bits so that neither end can wrap. With the cursor at frame 100 and lfft
    // 512, the piece runs from 100 to 612, or with endingThere from 0 to 100, since -412 is raised
    // to 0.
    const std::int64_t at = sonCursorFrame(context.axis, curX);
    const std::int64_t first = endingThere ? std::max<std::int64_t>(at - context.lfft, 0) : at;
    const std::int64_t last = std::min<std::int64_t>(endingThere ? at : at + context.lfft, UINT32_MAX);
    return request(std::uint32_t(first), std::uint32_t(last), false, false);
}

// Changes the pixel only; curPos keeps its old frame, and the flag tells the caller that curX was
// set.
void placeCursor(SonCursor &state, int x)
{
    state.cursor.curX = x;
    state.cursor.flags |= CF_CURSOR_MOVED;
}

// Sets the edges in pixels; the frames in blockSt and blockEn, which F6 plays, are not touched
// here.
void setBlock(const SonKeyContext &context, SonCursor &state, BlockKey key)
{
    state.edges = blockByKey(key, state.cursor.curX, kPlotLeft, plotRight(context));
    state.cursor.flags |= CF_BLOCK_MOVED;
}

void step(const SonKeyContext &context, SonCursor &state, int delta, SonKeyResult &result)
{
    if (context.shift) {
        if (stepActiveEdge(state.cursor.flags, state.edges, delta, kPlotLeft, plotRight(context) - 1))
            state.cursor.flags |= CF_BLOCK_MOVED;
        return;
    }
    const int x = state.cursor.curX + delta;
    // A step that would leave the plot is dropped, not shortened: from 5 pixels inside the left
    // edge, a step of -10 leaves the cursor where it is.
    if (x < kPlotLeft || x >= plotRight(context))
        return;
    placeCursor(state, x);
    if (context.playWithCursor)
        result.play = piece(context, x, false);
}

// The keys that play and are consumed (P, F6).
bool consumedKey(SonKey key, const SonKeyContext &context, const SonCursor &state, int &playToggle,
                 SonKeyResult &result)
{
    if (key == SonKey::PlayPiece) {
        result.play = piece(context, state.cursor.curX, context.shift);
    } else if (key == SonKey::PlayBlock) {
        result.play = request(state.cursor.blockSt, state.cursor.blockEn, context.shift);
        playToggle = 0;
    } else {
        return false;
    }
    result.consumed = true;
    return true;
}

void playKey(SonKey key, const SonKeyContext &context, SonCursor &state, int &playToggle, SonKeyResult &result)
{
    const TimeAxis &axis = context.axis;
    switch (key) {
    case SonKey::PlayAll:
        result.play = request(axis.start(), regionEnd(axis));
        playToggle = 0;
        break;
    case SonKey::Stop:
        result.stop = true;
        playToggle = 1;
        break;
    case SonKey::Space:
        if (playToggle) {
            // Starting at or past the end would give an empty request and no sound. In a region of
            // 1000 to 5000, a curPos of 5000 goes back to 1000.
            if (state.cursor.curPos >= regionEnd(axis))
                state.cursor.curPos = axis.start();
            result.play = request(state.cursor.curPos, regionEnd(axis));
        } else {
            result.stop = true;
        }
        // Flipped after use, so that a Space that starts playback is followed by one that stops
        // it.
        playToggle = playToggle ? 0 : 1;
        break;
    case SonKey::PlayFromCursor:
        result.play = request(state.cursor.curPos, regionEnd(axis));
        playToggle = 0;
        break;
    default: break;
    }
}

} // namespace

std::uint32_t sonCursorFrame(const TimeAxis &axis, int curX)
{
    if (axis.plotWidth() <= 0)
        return axis.start();
    // Computed in double, as the product can exceed 32 bits. With start 1000, length 48000 and
    // width 400, a cursor 100 pixels into the plot gives 12000 + 1000 = 13000. The clamp below
    // catches pixels left of the plot that would give a negative frame.
    const double offset = double(curX - kPlotLeft) * axis.length() / axis.plotWidth();
    return std::uint32_t(std::clamp(offset + axis.start(), 0.0, double(UINT32_MAX)));
}

SonKeyResult applySonKey(SonKey key, const SonKeyContext &context, SonCursor &state, int &playToggle)
{
    SonKeyResult result;
    if (consumedKey(key, context, state, playToggle, result))
        return result;
    // Cleared so that the flags describe this key alone. P and F6 have returned by now and leave
    // them as they were.
    state.cursor.flags &= ~(CF_BLOCK_MOVED | CF_CURSOR_MOVED);
    const int stepSize = context.ctrl ? son_sonagram::kCtrlStep : 1;
    switch (key) {
    case SonKey::End:
        if (context.shift)
            setBlock(context, state, BlockKey::ToEnd);
        else
            placeCursor(state, plotRight(context) - 1);
        break;
    case SonKey::Home:
        if (context.shift)
            setBlock(context, state, BlockKey::ToStart);
        else
            placeCursor(state, kPlotLeft);
        break;
    case SonKey::Left: step(context, state, -stepSize, result); break;
    case SonKey::Right: step(context, state, stepSize, result); break;
    case SonKey::SelectAll: setBlock(context, state, BlockKey::All); break;
    case SonKey::Log: result.log = true; break;
    case SonKey::ToBlockStart: placeCursor(state, state.edges.left); break;
    case SonKey::ToBlockEnd: placeCursor(state, state.edges.right); break;
    // Other lands here too and changes nothing beyond the cleared flags.
    default: playKey(key, context, state, playToggle, result); break;
    }
    return result;
}
