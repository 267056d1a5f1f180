/*
 * Picks the half of the record's overview buffer that is drawn and finds its value range once, in
 * the constructor; curve() then only cuts out one channel's part.
 */
#include "HeadOverview.h"

#include "SfRecord.h"
#include "toolkit/ValueRange.h"

#include <algorithm>
#include <cmath>
#include <limits>

HeadOverview::HeadOverview(const SfRecord &record, int overviewWidth, std::int32_t method)
    : m_count(2 * std::max(overviewWidth, 0)), m_channels(std::max(record.nch, 0)),
      m_waveform(method == kHeadMethodWave)
{
    // Computed in 64 bits because sfMinMax takes an int count. On an early return m_values stays
    // null, so count() gives 0 and curve() null.
    const std::int64_t total = std::int64_t(m_channels) * m_count;
    if (!record.overview || total == 0 || total > std::numeric_limits<int>::max())
        return;
    // The buffer holds every channel's waveform envelope, then every
    // channel's RMS curve.
    m_values = record.overview + (m_waveform ? 0 : std::size_t(m_channels) * m_count);
    float low = 0.0f;
    float high = 0.0f;
    const int flat = sfMinMax(m_values, int(total), &low, &high);
    // A symmetric range keeps zero in the middle: -0.2 to 0.5 becomes -0.5 to 0.5.
    if (m_waveform) {
        const double peak = std::max(std::fabs(double(low)), std::fabs(double(high)));
        m_max = peak > 0.0 ? peak : 1.0;
        m_min = -m_max;
    } else {
        m_min = flat ? low - 1.0 : low;
        m_max = flat ? high + 1.0 : high;
    }
}

const float *HeadOverview::curve(int c) const
{
    if (!m_values || c < 0 || c >= m_channels)
        return nullptr;
    return m_values + std::size_t(c) * m_count;
}
