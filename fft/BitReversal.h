// Permutes 2^log2n values (complex pairs, or the floats of one array) from
// bit-reversed into natural order; the permutation is its own inverse.
#ifndef ORUX_FFT_BITREVERSAL_H
#define ORUX_FFT_BITREVERSAL_H

#include "ComplexData.h"
#include "SimdVec.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace orux::fft::ORUX_FFT_ISA {

// The lowest `bits` bits of x in reverse order, bits <= 32.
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
    std::size_t r = 0;
    for (int shift = 0; shift < 32; shift += 8)
        r = (r << 8) | byteTable.v[(x >> shift) & 0xff];
    return bits == 0 ? 0 : r >> (32 - bits);
}

// Index i = (a, mid, b) with a and b of h bits each and mid of 0 or 1 bit
// maps to (rev b, mid, rev a). Walking a and c = rev b with c > a visits
// each pair that must change places exactly once, with no test per element.
template <class Data>
void bitReverseBySwaps(Data d, int log2n)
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

#if ORUX_FFT_HAVE_VEC4
// With T = 2^Data::tileLog2, index i = (x, y, z) with x and z of tileLog2
// bits each maps to (rev z, rev y, rev x). For one y the T * T values
// (x, y, z) fill T tile rows, one per x; transposing them taken in the order
// x = rev 0, rev 1, ... gives, row by row, the rows (rev z, rev y, ...) in
// order. So each pair y, rev y trades places through registers, T values
// per move. Needs log2n >= 2 * tileLog2.
template <class Data>
void bitReverseByTiles(Data d, int log2n)
{
    using Row = typename Data::TileRow;
    constexpr int tileLog2 = Data::tileLog2;
    constexpr std::size_t side = std::size_t{1} << tileLog2;
    const int middleBits = log2n - 2 * tileLog2;
    // Where x = rev 0, rev 1, ... start, which is also where rows z go.
    std::size_t rows[side];
    for (std::size_t k = 0; k < side; ++k)
        rows[k] = reverseBits(k, tileLog2) << (log2n - tileLog2);
    const auto gather = [&](std::size_t y, Row (&tile)[side]) {
        for (std::size_t k = 0; k < side; ++k)
            tile[k] = d.loadTileRow(rows[k] + side * y);
        Data::transpose(tile);
    };
    const auto scatter = [&](std::size_t y, const Row (&tile)[side]) {
        for (std::size_t k = 0; k < side; ++k)
            d.storeTileRow(rows[k] + side * y, tile[k]);
    };
    const auto exchange = [&](std::size_t y, std::size_t partner) {
        Row mine[side];
        gather(y, mine);
        if (partner == y) {
            scatter(y, mine);
            return;
        }
        Row theirs[side];
        gather(partner, theirs);
        scatter(partner, mine);
        scatter(y, theirs);
    };
    // Rows of y and y + 1 share cache lines, and so do those of their
    // partners rev y and rev y + top (top = the highest bit of y); moving
    // the four together uses each line fully while it is in cache.
    const std::size_t count = std::size_t{1} << middleBits;
    if (middleBits < 2) {
        for (std::size_t y = 0; y < count; ++y) {
            const std::size_t partner = reverseBits(y, middleBits);
            if (partner >= y)
                exchange(y, partner);
        }
        return;
    }
    const std::size_t top = count / 2;
    for (std::size_t y = 0; y < top; y += 2) {
        const std::size_t partner = reverseBits(y, middleBits);
        if (partner < y)
            continue;
        for (std::size_t variant : {std::size_t{0}, std::size_t{1}, top, top + 1}) {
            const std::size_t mirror = partner ^ (variant & 1 ? top : 0) ^ (variant & top ? 1 : 0);
            if (partner != y || (y ^ variant) <= mirror)
                exchange(y ^ variant, mirror);
        }
    }
}
#endif

template <class Data>
void bitReverse(Data d, int log2n)
{
#if ORUX_FFT_HAVE_VEC4
    if (log2n >= 2 * Data::tileLog2) {
        bitReverseByTiles(d, log2n);
        return;
    }
#endif
    bitReverseBySwaps(d, log2n);
}

// Split data: the two arrays one after the other, which halves the cache
// lines a tile exchange holds at once.
inline void bitReverse(SplitData d, int log2n)
{
    bitReverse(FloatArray{d.re}, log2n);
    bitReverse(FloatArray{d.im}, log2n);
}

} // namespace orux::fft::ORUX_FFT_ISA

#endif
