// The head window's key table on a plot of 600 pixels over one second.
#include "HeadKeys.h"

#include <gtest/gtest.h>

using namespace son_view;

namespace {

class HeadKeys : public testing::Test {
protected:
    HeadKeyResult press(HeadKey key, bool shift = false, bool ctrl = false)
    {
        HeadKeyContext context;
        context.shift = shift;
        context.ctrl = ctrl;
        context.sr = 44100;
        context.playWithCursor = playWithCursor;
        return applyHeadKey(key, context, plot, state, toggle);
    }
    void select(int left, int right, int cursor)
    {
        state.edges = {left, right};
        state.curX = cursor;
        settleSelection(state, BlockEdges{-1, -1}, plot); // every edge moved: frames from pixels
    }

    HeadPlot plot{626, 120, 44100, 3}; // pixels 22 ... 622
    HeadState state;
    bool toggle = true;
    bool playWithCursor = false;
};

// Frames set elsewhere (a view, the task dialog) stay exact until their own
// edge moves: a channel key keeps both, Shift+Right retakes only the end.
TEST_F(HeadKeys, EdgesThatStayKeepTheirFrames)
{
    state.start = 1000;
    state.end = 5000;
    state.edges = {plot.pixelOf(1000), plot.pixelOf(5000)};
    state.curX = state.edges.left;
    state.flags = CF_EDGE_END;
    press(HeadKey::Down);
    EXPECT_EQ(state.start, 1000u);
    EXPECT_EQ(state.end, 5000u);
    press(HeadKey::Right, true);
    EXPECT_EQ(state.start, 1000u);
    EXPECT_EQ(state.end, plot.frameAt(state.edges.right));
    EXPECT_NE(state.end, 5000u);
}

TEST_F(HeadKeys, HomeAndEnd)
{
    const struct {
        const char *why;
        HeadKey key;
        bool shift;
        BlockEdges edges;
        int cursor;
    } cases[] = {
        {"Home", HeadKey::Home, false, {22, 22}, 22},
        {"Shift+Home: cursor to the left edge", HeadKey::Home, true, {22, 200}, 22},
        {"End", HeadKey::End, false, {622, 622}, 622},
        {"Shift+End: cursor stays", HeadKey::End, true, {200, 622}, 200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        select(100, 300, 200);
        const HeadKeyResult result = press(c.key, c.shift);
        EXPECT_TRUE(result.consumed && result.changed);
        EXPECT_EQ(state.edges.left, c.edges.left);
        EXPECT_EQ(state.edges.right, c.edges.right);
        EXPECT_EQ(state.curX, c.cursor);
        EXPECT_EQ(state.start, plot.frameAt(c.edges.left));
        EXPECT_EQ(state.end, plot.frameAt(c.edges.right));
    }
}

TEST_F(HeadKeys, ChannelsCycle)
{
    EXPECT_TRUE(press(HeadKey::Up).changed);
    EXPECT_EQ(state.chan, 2);
    press(HeadKey::Down);
    EXPECT_EQ(state.chan, 0);
    press(HeadKey::Down);
    EXPECT_EQ(state.chan, 1);

    plot = HeadPlot(626, 120, 44100, 0); // no channels: nothing to cycle
    EXPECT_FALSE(press(HeadKey::Down).consumed);
    EXPECT_FALSE(press(HeadKey::Up).consumed);
}

// Arrows move the cursor and collapse the selection onto it, ten pixels with
// Ctrl; at the plot's edge the key passes on.
TEST_F(HeadKeys, ArrowsMoveTheCursorWithinThePlot)
{
    select(100, 300, 100);
    press(HeadKey::Right, false, true);
    EXPECT_EQ(state.curX, 110);
    EXPECT_EQ(state.edges.left, 110);
    EXPECT_EQ(state.edges.right, 110);
    EXPECT_EQ(state.start, state.end);

    select(23, 23, 23);
    EXPECT_TRUE(press(HeadKey::Left).consumed);
    EXPECT_FALSE(press(HeadKey::Left).consumed);
    EXPECT_EQ(state.curX, 22);
    select(621, 621, 621);
    EXPECT_FALSE(press(HeadKey::Right, false, true).consumed);
}

// Shift+arrow moves the active edge; moved past the other, the edges swap
// and the moved edge stays active.
TEST_F(HeadKeys, ShiftArrowMovesTheActiveEdge)
{
    select(100, 105, 100);
    state.flags = CF_EDGE_END;
    for (int i = 0; i < 7; ++i)
        press(HeadKey::Left, true);
    EXPECT_EQ(state.edges.left, 98);
    EXPECT_EQ(state.edges.right, 100);
    EXPECT_EQ(state.flags & (CF_EDGE_START | CF_EDGE_END), CF_EDGE_START);
    EXPECT_EQ(state.curX, 100);
}

TEST_F(HeadKeys, PlayKeys)
{
    select(100, 300, 200);
    const std::uint32_t cursor = plot.frameAt(200);
    const std::uint32_t start = state.start;
    const std::uint32_t end = state.end;
    const struct {
        const char *why;
        HeadKey key;
        bool shift;
        HeadPlayRequest play;
    } cases[] = {
        {"Enter: the whole file", HeadKey::PlayAll, false, {0, 44100, false, true}},
        {"F6: the selection", HeadKey::F6, false, {start, end, false, true}},
        {"Shift+F6: the selection looping", HeadKey::F6, true, {start, end, true, true}},
        {"F8: from the cursor", HeadKey::F8, false, {cursor, 44100, false, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const HeadKeyResult result = press(c.key, c.shift);
        EXPECT_TRUE(result.consumed);
        ASSERT_TRUE(result.play.has_value());
        EXPECT_EQ(*result.play, c.play);
        EXPECT_EQ(state.start, start); // the selection stays as it was
    }
}

TEST_F(HeadKeys, ShiftF6OnAnEmptySelectionPlaysNothing)
{
    select(150, 150, 150);
    const HeadKeyResult result = press(HeadKey::F6, true);
    EXPECT_TRUE(result.consumed);
    EXPECT_FALSE(result.play.has_value());
}

// Space plays from the cursor, then stops, then plays again.
TEST_F(HeadKeys, SpaceTogglesPlayAndStop)
{
    select(200, 200, 200);
    HeadKeyResult first = press(HeadKey::Space);
    ASSERT_TRUE(first.play.has_value());
    EXPECT_EQ(first.play->first, plot.frameAt(200));
    EXPECT_TRUE(press(HeadKey::Space).stop);
    EXPECT_TRUE(press(HeadKey::Space).play.has_value());
    EXPECT_TRUE(press(HeadKey::Stop).stop);
}

// With "PlayWithCursor" a cursor step plays a tenth of a second from the
// new cursor, without positions.
TEST_F(HeadKeys, CursorStepPlaysAPieceWithPlayWithCursor)
{
    playWithCursor = true;
    select(100, 100, 100);
    const HeadKeyResult result = press(HeadKey::Right);
    ASSERT_TRUE(result.play.has_value());
    EXPECT_EQ(*result.play, (HeadPlayRequest{plot.frameAt(101), plot.frameAt(101) + 4410, false, false}));
    select(621, 621, 621);
    EXPECT_EQ(press(HeadKey::Right).play->last, 44100u); // the piece ends with the file
}

TEST_F(HeadKeys, OtherKeysAndEmptyPlotPassOn)
{
    EXPECT_FALSE(press(HeadKey::Other).consumed);
    plot = HeadPlot(20, 120, 44100, 2);
    EXPECT_FALSE(press(HeadKey::PlayAll).consumed);
}

} // namespace
