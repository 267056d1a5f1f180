/*
 * Maps between window pixels, channel strips and frames. The strip functions build on stripRow,
 * and channelAt inverts it; the frame functions scale the file's whole length over the plot's
 * width.
 */
#include "HeadPlot.h"

#include "TimeCursor.h"
#include "resources/son/HeadTexts.h"

#include <algorithm>
#include <cmath>

using namespace son_head;

HeadPlot::HeadPlot(int clientWidth, int clientHeight, std::uint32_t length, int channels)
    : m_left(kPlotLeft), m_top(kPlotTop), m_right(clientWidth - kPlotRight), m_bottom(clientHeight - kPlotBottom),
      m_length(length), m_channels(std::max(channels, 0))
{
}

bool HeadPlot::contains(int x, int y) const { return x >= m_left && x < m_right && y >= m_top && y < m_bottom; }

// 64-bit products keep tall windows with many channels exact.
int HeadPlot::stripRow(int c) const
{
    // Multiplying before dividing spreads the remainder: 2 channels in 101 rows begin at 0 and 50,
    // and the last ends at 101.
    return m_channels > 0 ? int(std::int64_t(c) * height() / m_channels) : 0;
}

int HeadPlot::stripTop(int c) const { return stripRow(c) + kStripTop; }

int HeadPlot::stripBottom(int c) const { return stripRow(c + 1) + kStripEnd; }

int HeadPlot::bandBottom(int c) const { return stripRow(c + 1) + kBandEnd; }

int HeadPlot::channelAt(int y) const
{
    if (m_channels <= 0 || height() <= 0)
        return 0;
    // The largest c whose strip starts at or above y: the inverse of stripTop,
    // so every row of a strip selects that strip.
    const std::int64_t row = std::max(y - kStripTop, 0);
    // With 3 channels in 100 rows, strips begin at 0, 33 and 66: row 32 gives 98 / 100 = 0, row 33
    // gives 101 / 100 = 1.
    const std::int64_t c = ((row + 1) * m_channels - 1) / height();
    return int(std::min<std::int64_t>(c, m_channels - 1));
}

int HeadPlot::pixelOf(std::uint32_t frame) const
{
    return TimeAxis(0, m_length, width(), m_left).pixelOf(frame, false);
}

std::uint32_t HeadPlot::frameAt(int x) const
{
    if (m_length == 0 || width() <= 0)
        return 0;
    const double frame = std::trunc(double(m_length) / width() * (x - m_left));
    // Limited while still a double, since converting a negative value, from an x left of the plot,
    // to unsigned is undefined.
    return std::uint32_t(std::clamp(frame, 0.0, double(m_length)));
}

int HeadPlot::pixelOfPlayTime(double seconds, double sr) const
{
    return TimeAxis(0, m_length, width(), m_left).pixelOfPlayTime(seconds, sr);
}
