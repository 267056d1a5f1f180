// Views of caller-owned arrays: complex values as interleaved (re, im)
// pairs, as the real transform packs them, or as two separate arrays, as
// fft and ifft take them (the kernels are written once against both); and
// one plain float array for permutations.
#ifndef ORUX_FFT_COMPLEXDATA_H
#define ORUX_FFT_COMPLEXDATA_H

#include "ComplexVec.h"
#include "TwiddleTables.h"

#include <cstddef>

namespace orux::fft::ORUX_FFT_ISA {

struct PairedData {
    float *p;

    PairedData at(std::size_t i) const { return {p + 2 * i}; }
    template <class V>
    ComplexVec<V> load(std::size_t i) const
    {
        ComplexVec<V> c;
        V::loadPairs(p + 2 * i, c.re, c.im);
        return c;
    }
    template <class V>
    void store(std::size_t i, ComplexVec<V> c) const
    {
        V::storePairs(p + 2 * i, c.re, c.im);
    }
    // Twiddles j, j+1, ... in the lane order of load().
    template <class V>
    static ComplexVec<V> loadTwiddles(TwiddleRun run, std::size_t j)
    {
        return {V::loadInPairOrder(run.re + j), V::loadInPairOrder(run.im + j)};
    }
    // Width/4 quads at i, i + stride, ..., each in natural order.
    template <class V>
    ComplexVec<V> loadQuads(std::size_t i, std::size_t stride) const
    {
        ComplexVec<V> c;
        V::loadQuadPairs(p + 2 * i, 2 * stride, c.re, c.im);
        return c;
    }
    template <class V>
    void storeQuads(std::size_t i, std::size_t stride, ComplexVec<V> c) const
    {
        V::storeQuadPairs(p + 2 * i, 2 * stride, c.re, c.im);
    }
#if ORUX_FFT_HAVE_VEC4
    // Square tiles for permutations: rows of 2^tileLog2 consecutive values.
    static constexpr int tileLog2 = 2;
    using TileRow = Complex4;
    TileRow loadTileRow(std::size_t i) const { return Complex4::load(p + 2 * i); }
    void storeTileRow(std::size_t i, TileRow r) const { r.store(p + 2 * i); }
    static void transpose(TileRow (&rows)[4]) { Complex4::transpose(rows); }
#endif
    void swap(std::size_t i, std::size_t j) const
    {
        // One 64-bit move per complex value.
        double a;
        double b;
        __builtin_memcpy(&a, p + 2 * i, sizeof a);
        __builtin_memcpy(&b, p + 2 * j, sizeof b);
        __builtin_memcpy(p + 2 * i, &b, sizeof b);
        __builtin_memcpy(p + 2 * j, &a, sizeof a);
    }
};

struct SplitData {
    float *re;
    float *im;

    SplitData at(std::size_t i) const { return {re + i, im + i}; }
    template <class V>
    ComplexVec<V> load(std::size_t i) const
    {
        return {V::load(re + i), V::load(im + i)};
    }
    template <class V>
    void store(std::size_t i, ComplexVec<V> c) const
    {
        c.re.store(re + i);
        c.im.store(im + i);
    }
    template <class V>
    static ComplexVec<V> loadTwiddles(TwiddleRun run, std::size_t j)
    {
        return {V::load(run.re + j), V::load(run.im + j)};
    }
    template <class V>
    ComplexVec<V> loadQuads(std::size_t i, std::size_t stride) const
    {
        return {V::loadQuads(re + i, stride), V::loadQuads(im + i, stride)};
    }
    template <class V>
    void storeQuads(std::size_t i, std::size_t stride, ComplexVec<V> c) const
    {
        c.re.storeQuads(re + i, stride);
        c.im.storeQuads(im + i, stride);
    }
};

// One plain float array, for permutations that treat the real and the
// imaginary parts of split data one after the other.
struct FloatArray {
    float *p;

#if ORUX_FFT_HAVE_VEC8
    static constexpr int tileLog2 = 3;
    using TileRow = Vec8;
    static void transpose(TileRow (&rows)[8]) { Vec8::transpose8(rows); }
#elif ORUX_FFT_HAVE_VEC4
    static constexpr int tileLog2 = 2;
    using TileRow = Vec4;
    static void transpose(TileRow (&rows)[4]) { Vec4::transposeQuads(rows[0], rows[1], rows[2], rows[3]); }
#endif
#if ORUX_FFT_HAVE_VEC4
    TileRow loadTileRow(std::size_t i) const { return TileRow::load(p + i); }
    void storeTileRow(std::size_t i, TileRow r) const { r.store(p + i); }
#endif
    void swap(std::size_t i, std::size_t j) const
    {
        const float t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
};

} // namespace orux::fft::ORUX_FFT_ISA

#endif
