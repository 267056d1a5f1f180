/*
 * Converts between data index and window pixel, and searches for peaks in steps of about one
 * pixel. Both conversions divide integers and round towards zero, so a pixel turned into an index
 * and back may come out slightly to the left.
 */
#include "WavePoints.h"

#include <algorithm>
#include <cstdint>

using son_view::kPlotLeft;

int WavePoints::indexAt(int x) const
{
    if (m_count == 0 || m_plotWidth == 0)
        return 0;
    // The product is formed in 64 bits, as pixel times count can exceed an int.
    const std::int64_t index = std::int64_t(x - kPlotLeft) * m_count / m_plotWidth;
    return int(std::clamp<std::int64_t>(index, 0, m_count - 1));
}

int WavePoints::pixelOf(int index) const
{
    if (m_count == 0)
        return kPlotLeft;
    return int(std::int64_t(index) * m_plotWidth / m_count) + kPlotLeft;
}

int WavePoints::stride() const
{
    // 2500 points over 1000 pixels give a stride of 2.
    return m_plotWidth > 0 && m_plotWidth < m_count ? m_count / m_plotWidth : 1;
}

int WavePoints::nextPeak(const float *values, int index, int direction) const
{
    if (!values || direction == 0 || index < 0 || index >= m_count)
        return index;
    const int step = stride();
    // Strict on the left only, so a plateau counts once, at its first value: in 1, 3, 3, 2 with
    // stride 1 that is index 1.
    const auto isPeak = [&](int k) { return values[k] > values[k - step] && values[k] >= values[k + step]; };
    if (direction < 0) {
        if (index <= 2 * step)
            return index;
        // k - step must stay inside the data, so the search ends at k = step.
        for (int k = index - step; k >= step; k -= step)
            if (isPeak(k))
                return k;
    } else {
        // The bound keeps k + step inside the data.
        for (int k = index + step; k < m_count - 2 * step; k += step)
            if (isPeak(k))
                return k;
    }
    return index;
}
