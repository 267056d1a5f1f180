#include "LongSpanTwiddles.h"

namespace orux::fft {

LongSpanTwiddles::LongSpanTwiddles(std::size_t span) : m_span(span)
{
    for (std::size_t t = 0; t < block; ++t)
        m_steps[t] = RootOfUnity::of(t, span);
}

TwiddleRun LongSpanTwiddles::roots(std::size_t begin)
{
    fill(begin, 1);
    return run(0);
}

Radix4Twiddles LongSpanTwiddles::radix4(std::size_t begin)
{
    fill(begin, 3);
    return {run(0), run(1), run(2)};
}

void LongSpanTwiddles::fill(std::size_t begin, int powers)
{
    // One exact root per block and products in double keep every twiddle
    // within a few double ulps, far below float resolution.
    const RootOfUnity first = RootOfUnity::of(begin, m_span);
    for (std::size_t t = 0; t < block; ++t) {
        const RootOfUnity w = first * m_steps[t];
        RootOfUnity power = w;
        for (int k = 0; k < powers; ++k) {
            if (k > 0)
                power = power * w;
            m_values[k][0][t] = static_cast<float>(power.re);
            m_values[k][1][t] = static_cast<float>(power.im);
        }
    }
}

TwiddleRun LongSpanTwiddles::run(int power) const
{
    return {m_values[power][0], m_values[power][1]};
}

} // namespace orux::fft
