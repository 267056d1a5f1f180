// Permutes 2^log2n complex values from bit-reversed into natural order (the
// permutation is its own inverse).
#ifndef ORUX_FFT_BITREVERSAL_H
#define ORUX_FFT_BITREVERSAL_H

#include <cstddef>
#include <cstdint>

namespace orux::fft::ORUX_FFT_ISA {

// The lowest `bits` bits of x in reverse order, bits <= 16.
inline std::size_t reverseBits(std::size_t x, int bits)
{
    static constexpr auto byteTable = [] {
        struct Table {
            std::uint8_t v[256];
        } t{};
        for (unsigned i = 0; i < 256; ++i)
            for (unsigned b = 0; b < 8; ++b)
                if (i & (1u << b))
                    t.v[i] |= static_cast<std::uint8_t>(0x80u >> b);
        return t;
    }();
    const std::size_t r = (std::size_t{byteTable.v[x & 0xff]} << 8) | byteTable.v[(x >> 8) & 0xff];
    return r >> (16 - bits);
}

// Index i = (a, mid, b) with a and b of h bits each and mid of 0 or 1 bit
// maps to (rev b, mid, rev a). Walking a and c = rev b with c > a visits
// each pair that must change places exactly once, with no test per element.
template <class Data>
void bitReverse(Data d, int log2n)
{
    const int h = log2n / 2;
    const int midBits = log2n % 2;
    const std::size_t side = std::size_t{1} << h;
    const std::size_t aStride = side << midBits;
    for (std::size_t mid = 0; mid <= std::size_t(midBits); ++mid) {
        const std::size_t midOffset = mid << h;
        for (std::size_t a = 0; a + 1 < side; ++a) {
            const std::size_t revA = reverseBits(a, h);
            for (std::size_t c = a + 1; c < side; ++c)
                d.swap(a * aStride + midOffset + reverseBits(c, h), c * aStride + midOffset + revA);
        }
    }
}

} // namespace orux::fft::ORUX_FFT_ISA

#endif
