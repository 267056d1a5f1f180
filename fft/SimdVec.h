// Short float vectors for the FFT kernels: one scalar lane everywhere, four
// lanes with SSE2, eight with AVX2 and FMA. The kernels are written once
// against this small set of operations and compiled once per instruction
// set, each into its own namespace ORUX_FFT_ISA so that no inline function
// built for a wider instruction set can stand in for a baseline one.
//
// loadPairs and storePairs may keep the lanes in an order of their own (the
// same for both, and one that commutes with reversed()); loadInPairOrder
// reads a plain array into that order, so that lane-wise arithmetic with
// values from tables still meets the right partners.
//
// A "quad" is four consecutive values; the quad operations exist for the
// widths of four and more, and move width/4 quads spaced `stride` apart.
#ifndef ORUX_FFT_SIMDVEC_H
#define ORUX_FFT_SIMDVEC_H

#ifndef ORUX_FFT_ISA
#error "ORUX_FFT_ISA must name the instruction set this file is compiled for"
#endif

#include <cstddef>

#if defined(__SSE2__)
#include <immintrin.h>
#define ORUX_FFT_HAVE_VEC4 1
#endif
#if defined(__AVX2__) && defined(__FMA__)
#define ORUX_FFT_HAVE_VEC8 1
#endif

namespace orux::fft::ORUX_FFT_ISA {

struct Vec1 {
    static constexpr std::size_t width = 1;
    float v;

    static Vec1 load(const float *p) { return {*p}; }
    static Vec1 loadInPairOrder(const float *p) { return load(p); }
    static Vec1 broadcast(float x) { return {x}; }
    void store(float *p) const { *p = v; }
    // Lanes in reverse order.
    Vec1 reversed() const { return *this; }
    // Splits consecutive (re, im) pairs into one vector of each, and back.
    static void loadPairs(const float *p, Vec1 &re, Vec1 &im)
    {
        re.v = p[0];
        im.v = p[1];
    }
    static void storePairs(float *p, Vec1 re, Vec1 im)
    {
        p[0] = re.v;
        p[1] = im.v;
    }
    // a * b + c and a * b - c.
    static Vec1 mulAdd(Vec1 a, Vec1 b, Vec1 c) { return {a.v * b.v + c.v}; }
    static Vec1 mulSub(Vec1 a, Vec1 b, Vec1 c) { return {a.v * b.v - c.v}; }
    friend Vec1 operator+(Vec1 a, Vec1 b) { return {a.v + b.v}; }
    friend Vec1 operator-(Vec1 a, Vec1 b) { return {a.v - b.v}; }
    friend Vec1 operator*(Vec1 a, Vec1 b) { return {a.v * b.v}; }
    friend Vec1 operator-(Vec1 a) { return {-a.v}; }
};

#if ORUX_FFT_HAVE_VEC4
// The 4 x 4 transpose of rows a, b, c, d within each 128-bit lane; one
// definition serves __m128 and __m256.
template <class R, R (*unpackLo)(R, R), R (*unpackHi)(R, R), R (*moveLoHi)(R, R), R (*moveHiLo)(R, R)>
void transposeLanes(R &a, R &b, R &c, R &d)
{
    const R t0 = unpackLo(a, b);
    const R t1 = unpackLo(c, d);
    const R t2 = unpackHi(a, b);
    const R t3 = unpackHi(c, d);
    a = moveLoHi(t0, t1);
    b = moveHiLo(t0, t1);
    c = moveLoHi(t2, t3);
    d = moveHiLo(t2, t3);
}

struct Vec4 {
    static constexpr std::size_t width = 4;
    __m128 v;

    static Vec4 load(const float *p) { return {_mm_loadu_ps(p)}; }
    static Vec4 loadInPairOrder(const float *p) { return load(p); }
    static Vec4 broadcast(float x) { return {_mm_set1_ps(x)}; }
    void store(float *p) const { _mm_storeu_ps(p, v); }
    Vec4 reversed() const { return {_mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 1, 2, 3))}; }
    static void loadPairs(const float *p, Vec4 &re, Vec4 &im)
    {
        const __m128 a = _mm_loadu_ps(p);
        const __m128 b = _mm_loadu_ps(p + 4);
        re.v = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        im.v = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    }
    static void storePairs(float *p, Vec4 re, Vec4 im)
    {
        _mm_storeu_ps(p, _mm_unpacklo_ps(re.v, im.v));
        _mm_storeu_ps(p + 4, _mm_unpackhi_ps(re.v, im.v));
    }
    static Vec4 loadQuads(const float *p, std::size_t) { return load(p); }
    void storeQuads(float *p, std::size_t) const { store(p); }
    static void loadQuadPairs(const float *p, std::size_t, Vec4 &re, Vec4 &im) { loadPairs(p, re, im); }
    static void storeQuadPairs(float *p, std::size_t, Vec4 re, Vec4 im) { storePairs(p, re, im); }
    // The quad at p in every quad of the vector.
    static Vec4 loadQuadRepeated(const float *p) { return load(p); }
    static void transposeQuads(Vec4 &a, Vec4 &b, Vec4 &c, Vec4 &d)
    {
        transposeLanes<__m128, unpackLo, unpackHi, moveLoHi, moveHiLo>(a.v, b.v, c.v, d.v);
    }
    static Vec4 mulAdd(Vec4 a, Vec4 b, Vec4 c) { return {_mm_add_ps(_mm_mul_ps(a.v, b.v), c.v)}; }
    static Vec4 mulSub(Vec4 a, Vec4 b, Vec4 c) { return {_mm_sub_ps(_mm_mul_ps(a.v, b.v), c.v)}; }
    friend Vec4 operator+(Vec4 a, Vec4 b) { return {_mm_add_ps(a.v, b.v)}; }
    friend Vec4 operator-(Vec4 a, Vec4 b) { return {_mm_sub_ps(a.v, b.v)}; }
    friend Vec4 operator*(Vec4 a, Vec4 b) { return {_mm_mul_ps(a.v, b.v)}; }
    friend Vec4 operator-(Vec4 a) { return {_mm_xor_ps(a.v, _mm_set1_ps(-0.0f))}; }

private:
    static __m128 unpackLo(__m128 a, __m128 b) { return _mm_unpacklo_ps(a, b); }
    static __m128 unpackHi(__m128 a, __m128 b) { return _mm_unpackhi_ps(a, b); }
    static __m128 moveLoHi(__m128 a, __m128 b) { return _mm_movelh_ps(a, b); }
    static __m128 moveHiLo(__m128 a, __m128 b) { return _mm_movehl_ps(b, a); }
};
#endif

#if ORUX_FFT_HAVE_VEC8
struct Vec8 {
    static constexpr std::size_t width = 8;
    __m256 v;

    static Vec8 load(const float *p) { return {_mm256_loadu_ps(p)}; }
    // Pairs travel with their two middle 64-bit parts swapped: values 0, 1,
    // 4, 5, 2, 3, 6, 7. In-lane shuffles alone then split and join them.
    static Vec8 loadInPairOrder(const float *p) { return {swapMiddleParts(_mm256_loadu_ps(p))}; }
    static Vec8 broadcast(float x) { return {_mm256_set1_ps(x)}; }
    void store(float *p) const { _mm256_storeu_ps(p, v); }
    Vec8 reversed() const { return {_mm256_permutevar8x32_ps(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0))}; }
    static void loadPairs(const float *p, Vec8 &re, Vec8 &im)
    {
        const __m256 a = _mm256_loadu_ps(p);
        const __m256 b = _mm256_loadu_ps(p + 8);
        re.v = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        im.v = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    }
    static void storePairs(float *p, Vec8 re, Vec8 im)
    {
        _mm256_storeu_ps(p, _mm256_unpacklo_ps(re.v, im.v));
        _mm256_storeu_ps(p + 8, _mm256_unpackhi_ps(re.v, im.v));
    }
    static Vec8 loadQuads(const float *p, std::size_t stride) { return {_mm256_loadu2_m128(p + stride, p)}; }
    void storeQuads(float *p, std::size_t stride) const { _mm256_storeu2_m128(p + stride, p, v); }
    static void loadQuadPairs(const float *p, std::size_t stride, Vec8 &re, Vec8 &im)
    {
        const __m256 a = _mm256_loadu2_m128(p + stride, p);
        const __m256 b = _mm256_loadu2_m128(p + stride + 4, p + 4);
        re.v = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        im.v = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
    }
    static void storeQuadPairs(float *p, std::size_t stride, Vec8 re, Vec8 im)
    {
        _mm256_storeu2_m128(p + stride, p, _mm256_unpacklo_ps(re.v, im.v));
        _mm256_storeu2_m128(p + stride + 4, p + 4, _mm256_unpackhi_ps(re.v, im.v));
    }
    static Vec8 loadQuadRepeated(const float *p) { return {_mm256_broadcast_ps(reinterpret_cast<const __m128 *>(p))}; }
    static void transposeQuads(Vec8 &a, Vec8 &b, Vec8 &c, Vec8 &d)
    {
        transposeLanes<__m256, unpackLo, unpackHi, moveLoHi, moveHiLo>(a.v, b.v, c.v, d.v);
    }
    // Eight rows become columns: the 4 x 4 transposes within the lanes, then
    // the lanes of rows k and k + 4 trade places.
    static void transpose8(Vec8 (&r)[8])
    {
        transposeQuads(r[0], r[1], r[2], r[3]);
        transposeQuads(r[4], r[5], r[6], r[7]);
        for (int k = 0; k < 4; ++k) {
            const __m256 low = r[k].v;
            r[k].v = _mm256_permute2f128_ps(low, r[k + 4].v, 0x20);
            r[k + 4].v = _mm256_permute2f128_ps(low, r[k + 4].v, 0x31);
        }
    }
    static Vec8 mulAdd(Vec8 a, Vec8 b, Vec8 c) { return {_mm256_fmadd_ps(a.v, b.v, c.v)}; }
    static Vec8 mulSub(Vec8 a, Vec8 b, Vec8 c) { return {_mm256_fmsub_ps(a.v, b.v, c.v)}; }
    friend Vec8 operator+(Vec8 a, Vec8 b) { return {_mm256_add_ps(a.v, b.v)}; }
    friend Vec8 operator-(Vec8 a, Vec8 b) { return {_mm256_sub_ps(a.v, b.v)}; }
    friend Vec8 operator*(Vec8 a, Vec8 b) { return {_mm256_mul_ps(a.v, b.v)}; }
    friend Vec8 operator-(Vec8 a) { return {_mm256_xor_ps(a.v, _mm256_set1_ps(-0.0f))}; }

private:
    static __m256 swapMiddleParts(__m256 x)
    {
        return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(x), _MM_SHUFFLE(3, 1, 2, 0)));
    }
    static __m256 unpackLo(__m256 a, __m256 b) { return _mm256_unpacklo_ps(a, b); }
    static __m256 unpackHi(__m256 a, __m256 b) { return _mm256_unpackhi_ps(a, b); }
    static __m256 moveLoHi(__m256 a, __m256 b) { return _mm256_shuffle_ps(a, b, _MM_SHUFFLE(1, 0, 1, 0)); }
    static __m256 moveHiLo(__m256 a, __m256 b) { return _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 2, 3, 2)); }
};
#endif

#if ORUX_FFT_HAVE_VEC8
// Four (re, im) pairs moved as 64-bit units: a permutation never needs to
// look inside a complex value.
struct Complex4 {
    __m256d v;

    static Complex4 load(const float *p) { return {_mm256_loadu_pd(reinterpret_cast<const double *>(p))}; }
    void store(float *p) const { _mm256_storeu_pd(reinterpret_cast<double *>(p), v); }
    // Rows become columns.
    static void transpose(Complex4 (&r)[4])
    {
        const __m256d t0 = _mm256_unpacklo_pd(r[0].v, r[1].v);
        const __m256d t1 = _mm256_unpackhi_pd(r[0].v, r[1].v);
        const __m256d t2 = _mm256_unpacklo_pd(r[2].v, r[3].v);
        const __m256d t3 = _mm256_unpackhi_pd(r[2].v, r[3].v);
        r[0].v = _mm256_permute2f128_pd(t0, t2, 0x20);
        r[1].v = _mm256_permute2f128_pd(t1, t3, 0x20);
        r[2].v = _mm256_permute2f128_pd(t0, t2, 0x31);
        r[3].v = _mm256_permute2f128_pd(t1, t3, 0x31);
    }
};
#elif ORUX_FFT_HAVE_VEC4
struct Complex4 {
    __m128d lo;
    __m128d hi;

    static Complex4 load(const float *p)
    {
        const auto *q = reinterpret_cast<const double *>(p);
        return {_mm_loadu_pd(q), _mm_loadu_pd(q + 2)};
    }
    void store(float *p) const
    {
        auto *q = reinterpret_cast<double *>(p);
        _mm_storeu_pd(q, lo);
        _mm_storeu_pd(q + 2, hi);
    }
    static void transpose(Complex4 (&r)[4])
    {
        const Complex4 a = r[0];
        const Complex4 b = r[1];
        const Complex4 c = r[2];
        const Complex4 d = r[3];
        r[0] = {_mm_unpacklo_pd(a.lo, b.lo), _mm_unpacklo_pd(c.lo, d.lo)};
        r[1] = {_mm_unpackhi_pd(a.lo, b.lo), _mm_unpackhi_pd(c.lo, d.lo)};
        r[2] = {_mm_unpacklo_pd(a.hi, b.hi), _mm_unpacklo_pd(c.hi, d.hi)};
        r[3] = {_mm_unpackhi_pd(a.hi, b.hi), _mm_unpackhi_pd(c.hi, d.hi)};
    }
};
#endif

} // namespace orux::fft::ORUX_FFT_ISA

#endif
