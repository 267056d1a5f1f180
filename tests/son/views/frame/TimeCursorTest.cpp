// The time cursor's arithmetic: pixels and frames both ways, the active edge
// and the settling that ends every action.
#include "TimeCursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace son_view;

namespace {

struct MappingCase {
    std::uint32_t start, length;
    int width;
    int x;
    std::uint32_t frame; // frameAt(x)
    int pixel;           // pixelOf(frame), rounded
};

class TimeAxisMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(TimeAxisMapping, FramesAndPixelsRound)
{
    const MappingCase &c = GetParam();
    const TimeAxis axis(c.start, c.length, c.width);
    EXPECT_EQ(axis.frameAt(c.x), c.frame);
    EXPECT_EQ(axis.pixelOf(c.frame), c.pixel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeAxisMapping,
    ::testing::Values(MappingCase{1000, 400, 200, 28, 1000, 28},   // plot's left edge is the start
                      MappingCase{1000, 400, 200, 228, 1400, 228}, // right edge is the end
                      MappingCase{0, 3, 200, 61, 0, 28},           // 33 px * 0.015 = 0.495 rounds down
                      MappingCase{0, 3, 200, 62, 1, 95},           // 34 px * 0.015 = 0.51 rounds up
                      MappingCase{0, 44100, 441, 129, 10100, 129},
                      // An empty region puts every pixel on the start and every frame on the origin.
                      MappingCase{500, 0, 200, 150, 500, 28},
                      // An empty plot maps to the start instead of dividing by zero.
                      MappingCase{500, 100, 0, 150, 500, 28}));

TEST(TimeAxis, PixelsOfFarFramesStayFinite)
{
    const TimeAxis axis(0, 1, 1000);
    EXPECT_GT(axis.pixelOf(std::numeric_limits<std::uint32_t>::max()), 1 << 20);
    EXPECT_EQ(axis.frameAt(-1000), 0u); // left of the plot never wraps to a huge frame
    const TimeAxis longRegion(0, 4000000000u, 10);
    EXPECT_EQ(longRegion.frameAt(std::numeric_limits<int>::max()), std::numeric_limits<std::uint32_t>::max());
}

TEST(TimeAxis, TruncatedPixelsForTasksAndPlayTimes)
{
    const TimeAxis axis(44100, 44100, 300);
    EXPECT_EQ(axis.pixelOf(44100 + 220, false), 28 + 1); // 1.496 truncates
    EXPECT_EQ(axis.pixelOf(44100 + 220, true), 28 + 1);
    EXPECT_EQ(axis.pixelOf(44100 + 250, false), 28 + 1); // 1.70 truncates,
    EXPECT_EQ(axis.pixelOf(44100 + 250, true), 28 + 2);  // rounds up
    EXPECT_EQ(axis.pixelOfPlayTime(1.5, 44100.0), 28 + 150);
}

TEST(ActiveEdge, NearerEdgeWinsAndTiesGoToTheStart)
{
    const BlockEdges edges{100, 200};
    EXPECT_EQ(chooseActiveEdge(CF_VISIBLE | CF_EDGE_START, 160, edges), CF_VISIBLE | CF_EDGE_END);
    EXPECT_EQ(chooseActiveEdge(CF_VISIBLE | CF_EDGE_END, 150, edges), CF_VISIBLE | CF_EDGE_START);
    EXPECT_EQ(chooseActiveEdge(CF_EDGE_END, 20, edges), CF_EDGE_START);
}

TEST(ActiveEdge, CrossedEdgesSwapAndTheDraggedOneStaysActive)
{
    BlockEdges edges{100, 200};
    int flags = chooseActiveEdge(CF_VISIBLE, 190, edges); // grab the end edge
    moveActiveEdge(flags, edges, 60);                      // drag it past the start
    flags = orderEdges(edges, flags);
    EXPECT_EQ(edges.left, 60);
    EXPECT_EQ(edges.right, 100);
    EXPECT_EQ(flags & (CF_EDGE_START | CF_EDGE_END), CF_EDGE_START);
    moveActiveEdge(flags, edges, 40); // the same edge keeps following the mouse
    EXPECT_EQ(edges.left, 40);
    EXPECT_EQ(edges.right, 100);
}

TEST(SettleAfterAction, CursorMovesCollapseTheBlockAndBlockMovesTakeTheEdges)
{
    const TimeAxis axis(0, 1000, 100); // 10 frames per pixel
    TimeCursor cursor;
    cursor.blockSt = 50;
    cursor.blockEn = 300;
    cursor.curX = 28 + 40;
    BlockEdges edges{28 + 70, 28 + 20}; // crossed

    cursor.flags = CF_VISIBLE | CF_EDGE_END | CF_BLOCK_MOVED;
    TimeCursor moved = cursor;
    BlockEdges blockEdges = edges;
    settleAfterAction(moved, blockEdges, axis);
    EXPECT_EQ(blockEdges.left, 28 + 20);
    EXPECT_EQ(moved.flags & (CF_EDGE_START | CF_EDGE_END), CF_EDGE_START);
    EXPECT_EQ(moved.curPos, 400u);
    EXPECT_EQ(moved.blockSt, 200u);
    EXPECT_EQ(moved.blockEn, 700u);

    cursor.flags = CF_VISIBLE | CF_BLOCK_MOVED | CF_CURSOR_MOVED;
    settleAfterAction(cursor, edges, axis);
    EXPECT_EQ(cursor.blockSt, 400u);
    EXPECT_EQ(cursor.blockEn, 400u);
    EXPECT_EQ(cursor.curPos, 400u);
}

} // namespace
