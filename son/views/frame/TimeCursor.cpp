/*
 * Converts between pixels and frames and keeps block edges, active-edge bits and frames
 * consistent. Views change pixels through the edge functions, then settleAfterAction orders the
 * edges and derives the frames through a TimeAxis. Results beyond the number range are clamped
 * instead of wrapping.
 */
#include "TimeCursor.h"

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace son_view;

namespace {

constexpr double kMaxFrame = double(std::numeric_limits<std::uint32_t>::max());

} // namespace

TimeAxis::TimeAxis(std::uint32_t start, std::uint32_t length, int plotWidth, int origin)
    : m_start(start), m_length(length), m_plotWidth(plotWidth), m_origin(origin)
{
}

std::uint32_t TimeAxis::frameAt(int x) const
{
    if (m_plotWidth <= 0)
        return m_start;
    const double scale = double(m_length) / m_plotWidth;
    // With start 1000, 5000 frames and 500 pixels, 20 pixels from the origin give 10 * 20 + 1000 =
    // frame 1200.
    const double frame = std::trunc(scale * (x - m_origin) + m_start + 0.5);
    if (!(frame > 0.0))
        return 0;
    return frame >= kMaxFrame ? std::numeric_limits<std::uint32_t>::max() : std::uint32_t(frame);
}

int TimeAxis::clampPixel(double offset) const
{
    // Far-off frames land far outside the plot, never on a wrapped pixel.
    constexpr double kLimit = 1 << 24;
    // The negated test also catches NaN, whose conversion to int would be undefined.
    if (!(offset > -kLimit))
        offset = -kLimit;
    if (offset > kLimit)
        offset = kLimit;
    return int(offset) + m_origin;
}

int TimeAxis::pixelOf(std::uint32_t frame, bool rounded) const
{
    if (m_length == 0)
        return m_origin;
    const double offset = (double(frame) - double(m_start)) * m_plotWidth / m_length;
    return clampPixel(rounded ? std::trunc(offset + 0.5) : std::trunc(offset));
}

int TimeAxis::pixelOfPlayTime(double seconds, double sr) const
{
    if (m_length == 0)
        return m_origin;
    // At 48000 frames per second, 1.5 s in a region of 64000 frames from 48000 over 500 pixels
    // gives 187.5, so offset 187.
    return clampPixel(std::trunc(double(m_plotWidth) / m_length * (sr * seconds - m_start)));
}

int chooseActiveEdge(int flags, int x, const BlockEdges &edges)
{
    flags &= ~(CF_EDGE_START | CF_EDGE_END);
    // With edges 100 and 200, x = 160 picks the end edge; the tie at 150 picks the start.
    return flags | (std::abs(x - edges.right) < std::abs(x - edges.left) ? CF_EDGE_END : CF_EDGE_START);
}

void moveActiveEdge(int flags, BlockEdges &edges, int x)
{
    if (flags & CF_EDGE_END)
        edges.right = x;
    else if (flags & CF_EDGE_START)
        edges.left = x;
}

BlockEdges blockByKey(BlockKey key, int curX, int left, int right)
{
    switch (key) {
    case BlockKey::ToStart: return {left, curX};
    case BlockKey::ToEnd: return {curX, right};
    case BlockKey::All: break;
    }
    return {left, right};
}

bool stepActiveEdge(int flags, BlockEdges &edges, int delta, int low, int high)
{
    if (!(flags & (CF_EDGE_START | CF_EDGE_END)))
        return false;
    int &edge = flags & CF_EDGE_END ? edges.right : edges.left;
    const int moved = edge + delta;
    // A step too far is refused, not shortened: from 498, a step of 5 with high 500 leaves 498.
    if (moved < low || moved > high)
        return false;
    edge = moved;
    return true;
}

int orderEdges(BlockEdges &edges, int flags)
{
    if (edges.right >= edges.left)
        return flags;
    std::swap(edges.left, edges.right);
    // Dragging the start edge from 100 to 250 past an end at 200 gives 200 and 250, with the end
    // edge now active.
    return flags ^ (CF_EDGE_START | CF_EDGE_END);
}

void settleAfterAction(TimeCursor &cursor, BlockEdges &edges, const TimeAxis &axis)
{
    // Ordering comes first, so that blockSt is taken from the left edge.
    cursor.flags = orderEdges(edges, cursor.flags);
    cursor.curPos = axis.frameAt(cursor.curX);
    // A plain press sets both bits, so the cursor bit is tested first; with neither set, the
    // block's frames stay.
    if (cursor.flags & CF_CURSOR_MOVED) {
        cursor.blockSt = cursor.blockEn = cursor.curPos;
    } else if (cursor.flags & CF_BLOCK_MOVED) {
        cursor.blockSt = axis.frameAt(edges.left);
        cursor.blockEn = axis.frameAt(edges.right);
    }
}
