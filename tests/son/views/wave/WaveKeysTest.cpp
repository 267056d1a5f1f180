// The waveform view's key table without a window: playback keys with the
// shared toggle, cursor and block keys, the peak jump and the short piece
// that "PlayWithCursor" plays.
#include "WaveKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace son_view;

namespace {

// 100 display points over a 400-pixel plot (4 pixels a point) of the
// region 1000 … 1100 at 1000 frames per second.
class WaveKeys : public ::testing::Test {
protected:
    WaveKeys()
    {
        for (int i = 0; i < 100; ++i)
            values.push_back(i == 40 || i == 70 ? 5.0f : float(i % 2));
        context.values = values.data();
        context.points = WavePoints(100, 400);
        context.axis = TimeAxis(1000, 100, 400);
        context.sr = 1000.0;
        context.fileLength = 5000;
        state.cursor.curX = 28 + 80; // index 20
        state.cursor.curPos = 1020;
        state.cursor.blockSt = 1010;
        state.cursor.blockEn = 1030;
        state.edges = {68, 148};
        state.index = 20;
    }

    WaveKeyResult press(WaveKey key, bool shift = false, bool ctrl = false)
    {
        context.shift = shift;
        context.ctrl = ctrl;
        return applyWaveKey(key, context, state, toggle);
    }

    std::vector<float> values;
    WaveKeyContext context;
    WaveCursor state;
    int toggle = 0;
};

// With the toggle at 0 (a Space has just played) Space only stops; the next
// plays from the cursor to the region's end. Both take the cursor's frame
// from its pixel.
TEST_F(WaveKeys, SpaceStopsThenPlays)
{
    state.cursor.curX = 28 + 200; // left here by playback
    WaveKeyResult first = press(WaveKey::Space);
    EXPECT_TRUE(first.consumed);
    EXPECT_TRUE(first.stop);
    EXPECT_FALSE(first.play);
    EXPECT_EQ(toggle, 1);
    EXPECT_EQ(state.cursor.curPos, 1050u);

    WaveKeyResult second = press(WaveKey::Space);
    EXPECT_TRUE(second.stop);
    EXPECT_EQ(second.play, (WavePlayRequest{1050, 1100, false, false, true}));
    EXPECT_EQ(toggle, 0);
}

TEST_F(WaveKeys, PlaybackKeys)
{
    struct Case {
        WaveKey key;
        bool shift;
        bool stop;
        std::optional<WavePlayRequest> play;
        int toggle; // after the key, from 0
    } cases[] = {
        {WaveKey::PlayAll, false, false, WavePlayRequest{1000, 1100, false, true, true}, 0},
        {WaveKey::Stop, false, true, std::nullopt, 1},
        {WaveKey::PlayBlock, false, false, WavePlayRequest{1010, 1030, false, false, true}, 1},
        {WaveKey::PlayBlock, true, false, WavePlayRequest{1010, 1030, true, false, true}, 1},
        {WaveKey::PlayFromCursor, false, false, WavePlayRequest{1020, 1100, false, false, true}, 1},
    };
    for (const Case &c : cases) {
        toggle = 0;
        const WaveKeyResult result = press(c.key, c.shift);
        EXPECT_TRUE(result.consumed) << int(c.key);
        EXPECT_EQ(result.stop, c.stop) << int(c.key);
        EXPECT_EQ(result.play, c.play) << int(c.key);
        EXPECT_EQ(toggle, c.toggle) << int(c.key);
    }
}

// Cursor keys move by one point (Ctrl jumps to a peak) and put the cursor on its
// point's pixel; Shift moves block edges by pixels inside the plot.
TEST_F(WaveKeys, CursorAndBlockKeys)
{
    struct Case {
        WaveKey key;
        bool shift, ctrl;
        int index;           // cursor index afterwards
        BlockEdges edges;    // block afterwards
        int moved;           // CF_CURSOR_MOVED or CF_BLOCK_MOVED or 0
    } cases[] = {
        {WaveKey::Right, false, false, 21, {68, 148}, CF_CURSOR_MOVED},
        {WaveKey::Left, false, true, 19, {68, 148}, CF_CURSOR_MOVED}, // peak search: 1 between 0s
        {WaveKey::End, false, false, 99, {68, 148}, CF_CURSOR_MOVED},
        {WaveKey::Home, false, false, 0, {68, 148}, CF_CURSOR_MOVED},
        {WaveKey::End, true, false, 20, {108, 428}, CF_BLOCK_MOVED},
        {WaveKey::Home, true, false, 20, {28, 108}, CF_BLOCK_MOVED},
        {WaveKey::SelectAll, false, true, 20, {28, 428}, CF_BLOCK_MOVED},
        {WaveKey::Right, true, true, 20, {68, 158}, CF_BLOCK_MOVED}, // the end edge is active
        {WaveKey::Other, false, false, 20, {68, 148}, 0},
    };
    const WaveCursor initial = state;
    for (const Case &c : cases) {
        state = initial;
        state.cursor.flags = CF_VISIBLE | CF_EDGE_END | CF_BLOCK_MOVED;
        const WaveKeyResult result = press(c.key, c.shift, c.ctrl);
        EXPECT_FALSE(result.consumed);
        EXPECT_EQ(state.index, c.index) << int(c.key);
        EXPECT_EQ(state.cursor.curX, c.moved == CF_CURSOR_MOVED ? 28 + 4 * c.index : 108) << int(c.key);
        EXPECT_EQ(state.edges.left, c.edges.left) << int(c.key);
        EXPECT_EQ(state.edges.right, c.edges.right) << int(c.key);
        EXPECT_EQ(state.cursor.flags & (CF_CURSOR_MOVED | CF_BLOCK_MOVED), c.moved) << int(c.key);
    }
}

// At the ends the cursor and the edges stay; the moves are not counted.
TEST_F(WaveKeys, StepsStopAtTheEnds)
{
    state.index = 0;
    state.cursor.curX = 28;
    press(WaveKey::Left);
    EXPECT_EQ(state.index, 0);
    state.index = 99;
    press(WaveKey::Right);
    EXPECT_EQ(state.index, 99);
    EXPECT_EQ(state.cursor.flags & CF_CURSOR_MOVED, 0);

    state.cursor.flags = CF_VISIBLE | CF_EDGE_START;
    state.edges = {30, 100};
    press(WaveKey::Left, true, true);
    EXPECT_EQ(state.edges.left, 30);
    EXPECT_EQ(state.cursor.flags & CF_BLOCK_MOVED, 0);
}

// Ctrl+Right and Ctrl+Left jump between peaks; finding none still counts as
// a cursor move.
TEST_F(WaveKeys, CtrlJumpsBetweenPeaks)
{
    press(WaveKey::Right, false, true);
    EXPECT_EQ(state.index, 21); // 21 is 1 between 0s: a peak at stride 1
    for (float &v : values)
        v = 0.0f;
    values[40] = values[70] = 5.0f;
    press(WaveKey::Right, false, true);
    EXPECT_EQ(state.index, 40);
    press(WaveKey::Right, false, true);
    EXPECT_EQ(state.index, 70);
    press(WaveKey::Left, false, true);
    EXPECT_EQ(state.index, 40);
    press(WaveKey::Left, false, true);
    EXPECT_EQ(state.index, 40);
    EXPECT_EQ(state.cursor.curX, 28 + 160);
    EXPECT_NE(state.cursor.flags & CF_CURSOR_MOVED, 0);
}

// "PlayWithCursor": a cursor step plays sr / 10 frames from the cursor's
// new frame, without positions; never past the file's end.
TEST_F(WaveKeys, PlayWithCursorPlaysAPiece)
{
    context.playWithCursor = true;
    WaveKeyResult result = press(WaveKey::Right);
    EXPECT_EQ(result.play, (WavePlayRequest{1021, 1121, false, false, false}));
    EXPECT_FALSE(press(WaveKey::End).play) << "only the arrow keys play";
    context.fileLength = 1050; // the cursor's frame 1098 lies past the file's end
    EXPECT_FALSE(press(WaveKey::Left).play);
}

} // namespace
