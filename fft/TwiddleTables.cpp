/*
 * Packs the twiddles of every span from 2 to 2^15 end to end into one float array. The constructor
 * records where each span starts, and the accessors turn those offsets back into pointers without
 * copying.
 */
#include "TwiddleTables.h"

#include "RootOfUnity.h"

namespace orux::fft {

namespace {

// Writes Re and Im of e^(-2 pi i step j / span) for j < count at out and
// out + count; returns the end.
float *writeRoots(float *out, std::size_t count, std::size_t step, std::size_t span)
{
    for (std::size_t j = 0; j < count; ++j) {
        const RootOfUnity w = RootOfUnity::of(step * j, span);
        out[j] = static_cast<float>(w.re);
        out[count + j] = static_cast<float>(w.im);
    }
    return out + 2 * count;
}

} // namespace

const TwiddleTables &TwiddleTables::instance()
{
    static const TwiddleTables tables;
    return tables;
}

TwiddleTables::TwiddleTables()
{
    float *out = m_values;
    for (int log2Span = 1; log2Span <= maxLog2; ++log2Span) {
        const std::size_t span = std::size_t{1} << log2Span;
        m_rootsOffset[log2Span] = static_cast<std::size_t>(out - m_values);
        out = writeRoots(out, span / 2, 1, span);
        m_cubesOffset[log2Span] = static_cast<std::size_t>(out - m_values);
        // Span 2 has no cubes, so nothing is written for it. The spans together fill 98300 of the
        // 98304 values.
        out = writeRoots(out, span / 4, 3, span);
    }
}

TwiddleRun TwiddleTables::roots(int log2Span) const
{
    const float *base = m_values + m_rootsOffset[log2Span];
    return {base, base + (std::size_t{1} << log2Span) / 2};
}

Radix4Twiddles TwiddleTables::radix4(int log2Span) const
{
    const float *cubes = m_values + m_cubesOffset[log2Span];
    // w^2j of span L equals root j of span L/2, so the squares reuse that table.
    return {roots(log2Span), roots(log2Span - 1), {cubes, cubes + (std::size_t{1} << log2Span) / 4}};
}

} // namespace orux::fft
