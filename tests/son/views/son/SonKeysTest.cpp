// The sonagram pane's key table and the RMS pane's keys without a window:
// playback keys with the pane's Space toggle, cursor and block keys, the
// pieces that P and "PlayWithCursor" play, and the RMS peak jumps.
#include "RmsKeys.h"
#include "SonKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace son_view;

namespace {

// The region 1000 ... 1400 over a 400-pixel plot (one frame a pixel), Lfft 64.
class SonKeys : public ::testing::Test {
protected:
    SonKeys()
    {
        context.axis = TimeAxis(1000, 400, 400);
        context.lfft = 64;
        state.cursor.curX = 28 + 100;
        state.cursor.curPos = 1100;
        state.cursor.blockSt = 1050;
        state.cursor.blockEn = 1150;
        state.cursor.flags = CF_VISIBLE | CF_EDGE_END;
        state.edges = {28 + 50, 28 + 150};
    }

    SonKeyResult press(SonKey key, bool shift = false, bool ctrl = false)
    {
        context.shift = shift;
        context.ctrl = ctrl;
        return applySonKey(key, context, state, toggle);
    }

    SonKeyContext context;
    SonCursor state;
    int toggle = 1;
};

using Play = std::optional<SonPlayRequest>;

// Each playback key: what it plays, whether it stops first, the toggle it
// leaves and whether it is consumed (P and F6 only).
TEST_F(SonKeys, PlaybackKeys)
{
    struct Case {
        SonKey key;
        bool shift;
        int toggleBefore;
        Play play;
        bool stop;
        int toggleAfter;
        bool consumed;
    } cases[] = {
        {SonKey::PlayAll, false, 1, SonPlayRequest{1000, 1400, false, true, true}, false, 0, false},
        {SonKey::Stop, false, 0, std::nullopt, true, 1, false},
        {SonKey::Space, false, 1, SonPlayRequest{1100, 1400, false, true, true}, false, 0, false},
        {SonKey::Space, false, 0, std::nullopt, true, 1, false},
        {SonKey::PlayFromCursor, false, 1, SonPlayRequest{1100, 1400, false, true, true}, false, 0, false},
        {SonKey::PlayBlock, false, 1, SonPlayRequest{1050, 1150, false, true, true}, false, 0, true},
        {SonKey::PlayBlock, true, 1, SonPlayRequest{1050, 1150, true, true, true}, false, 0, true},
        {SonKey::PlayPiece, false, 1, SonPlayRequest{1100, 1164, false, true, false}, false, 1, true},
        {SonKey::PlayPiece, true, 1, SonPlayRequest{1036, 1100, false, true, false}, false, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.key));
        toggle = c.toggleBefore;
        const SonCursor before = state;
        const SonKeyResult result = press(c.key, c.shift);
        EXPECT_EQ(result.play, c.play);
        EXPECT_EQ(result.stop, c.stop);
        EXPECT_EQ(toggle, c.toggleAfter);
        EXPECT_EQ(result.consumed, c.consumed);
        EXPECT_FALSE(result.log);
        state = before;
    }
}

// Space with the cursor at the region's end plays from its start.
TEST_F(SonKeys, SpaceAtTheEndPlaysFromTheStart)
{
    state.cursor.curPos = 1400;
    EXPECT_EQ(press(SonKey::Space).play, (SonPlayRequest{1000, 1400, false, true, true}));
}

// An empty block plays nothing: Numpad 1 collapses the block's frames, and
// F6 then has no frames to play.
TEST_F(SonKeys, EmptyBlockPlaysNothing)
{
    EXPECT_FALSE(press(SonKey::ToBlockStart).consumed);
    EXPECT_EQ(state.cursor.curX, 28 + 50);
    EXPECT_TRUE(state.cursor.flags & CF_CURSOR_MOVED);
    settleAfterAction(state.cursor, state.edges, context.axis);
    EXPECT_EQ(state.cursor.blockSt, state.cursor.blockEn);
    const SonKeyResult result = press(SonKey::PlayBlock);
    EXPECT_TRUE(result.consumed);
    EXPECT_FALSE(result.play);
}

// Cursor and block keys: where the cursor or the block ends up and which
// bit says so. Moves that would leave the plot do nothing.
TEST_F(SonKeys, CursorAndBlockKeys)
{
    struct Case {
        SonKey key;
        bool shift;
        bool ctrl;
        int curX;
        BlockEdges edges;
        int movedBit;
    } cases[] = {
        {SonKey::End, false, false, 28 + 399, {78, 178}, CF_CURSOR_MOVED},
        {SonKey::End, true, false, 128, {128, 428}, CF_BLOCK_MOVED},
        {SonKey::Home, false, false, 28, {78, 178}, CF_CURSOR_MOVED},
        {SonKey::Home, true, false, 128, {28, 128}, CF_BLOCK_MOVED},
        {SonKey::Left, false, false, 127, {78, 178}, CF_CURSOR_MOVED},
        {SonKey::Right, false, true, 138, {78, 178}, CF_CURSOR_MOVED},
        {SonKey::Right, true, true, 128, {78, 188}, CF_BLOCK_MOVED},
        {SonKey::SelectAll, false, false, 128, {28, 428}, CF_BLOCK_MOVED},
        {SonKey::ToBlockEnd, false, false, 178, {78, 178}, CF_CURSOR_MOVED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.key));
        const SonCursor before = state;
        const SonKeyResult result = press(c.key, c.shift, c.ctrl);
        EXPECT_FALSE(result.play);
        EXPECT_EQ(state.cursor.curX, c.curX);
        EXPECT_EQ(state.edges.left, c.edges.left);
        EXPECT_EQ(state.edges.right, c.edges.right);
        EXPECT_EQ(state.cursor.flags & (CF_CURSOR_MOVED | CF_BLOCK_MOVED), c.movedBit);
        state = before;
    }
    state.cursor.curX = 28 + 5;
    press(SonKey::Left, false, true);
    EXPECT_EQ(state.cursor.curX, 28 + 5);
    EXPECT_EQ(state.cursor.flags & CF_CURSOR_MOVED, 0);
}

// With "PlayWithCursor" a cursor step plays Lfft frames from the new cursor
// frame without positions; without it the step only moves.
TEST_F(SonKeys, CursorStepsPlayOnlyWithPlayWithCursor)
{
    EXPECT_FALSE(press(SonKey::Right).play);
    context.playWithCursor = true;
    EXPECT_EQ(press(SonKey::Right).play, (SonPlayRequest{1102, 1166, false, true, false}));
    EXPECT_EQ(press(SonKey::Left, false, true).play, (SonPlayRequest{1092, 1156, false, true, false}));
}

TEST_F(SonKeys, WAsksForTheLogLineAndMovesNothing)
{
    const SonCursor before = state;
    const SonKeyResult result = press(SonKey::Log);
    EXPECT_TRUE(result.log);
    EXPECT_FALSE(result.consumed);
    EXPECT_EQ(state.cursor.curX, before.cursor.curX);
    EXPECT_EQ(state.cursor.flags & (CF_CURSOR_MOVED | CF_BLOCK_MOVED), 0);
}

// The RMS pane: Home then Ctrl+Left stays at 0; a peak jump finds the next
// value above both neighbours or stays; plain steps stop at the ends.
TEST(RmsKeys, IndexAfterKey)
{
    const std::vector<float> v{1, 3, 2, 2, 5, 4, 3, 2};
    const int n = int(v.size());
    struct Case {
        RmsKey key;
        bool ctrl;
        int from;
        int to;
    } cases[] = {
        {RmsKey::Home, false, 5, 0}, {RmsKey::Left, true, 0, 0},  {RmsKey::End, false, 2, 7},
        {RmsKey::Right, true, 0, 1}, {RmsKey::Right, true, 1, 4}, {RmsKey::Right, true, 4, 4},
        {RmsKey::Left, true, 7, 4},  {RmsKey::Left, false, 0, 0}, {RmsKey::Right, false, 7, 7},
        {RmsKey::Right, false, 3, 4}, {RmsKey::Log, false, 3, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rmsKeyIndex(c.key, c.ctrl, v.data(), n, c.from), c.to) << int(c.key) << " from " << c.from;
    EXPECT_EQ(rmsKeyIndex(RmsKey::End, false, nullptr, 0, 0), 0);
}

} // namespace
