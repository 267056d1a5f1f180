// Per-channel extremes and sums of squares over runs of interleaved frames,
// the inner loops of the overview envelopes. Samples are decoded with the
// codecs of toolkit/SfChannelReader.h. One object per pass; one thread.
//
// Speed: when 16 is a multiple of the channel count, 16 lanes walk the
// samples in step (lane l always holds channel l % nch), which compilers
// turn into vector code; other channel counts take a plain loop.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace envelope_scan {

inline constexpr int kLanes = 16;

inline bool lanesFit(int nch) { return kLanes % nch == 0; }

// Smallest and largest sample of each channel since the last reset.
template <typename Codec>
class Extremes {
public:
    using Value = typename Codec::Value;

    explicit Extremes(int nch) : m_nch(nch), m_low(nch), m_high(nch) { reset(); }

    void reset()
    {
        std::fill(m_low.begin(), m_low.end(), std::numeric_limits<Value>::max());
        std::fill(m_high.begin(), m_high.end(), std::numeric_limits<Value>::lowest());
        m_frames = 0;
    }

    void add(const unsigned char *frames, int64_t n)
    {
        const int64_t samples = n * m_nch;
        m_frames += n;
        if (!lanesFit(m_nch)) {
            for (int64_t k = 0; k < samples; ++k)
                take(m_low[k % m_nch], m_high[k % m_nch], Codec::decode(frames + k * Codec::bytes));
            return;
        }
        Value low[kLanes];
        Value high[kLanes];
        for (int l = 0; l < kLanes; ++l) {
            low[l] = m_low[l % m_nch];
            high[l] = m_high[l % m_nch];
        }
        int64_t k = 0;
        for (; k + kLanes <= samples; k += kLanes) {
            const unsigned char *row = frames + k * Codec::bytes;
            for (int l = 0; l < kLanes; ++l)
                take(low[l], high[l], Codec::decode(row + l * Codec::bytes));
        }
        for (; k < samples; ++k)
            take(low[k % kLanes], high[k % kLanes], Codec::decode(frames + k * Codec::bytes));
        for (int l = 0; l < kLanes; ++l)
            take(m_low[l % m_nch], m_high[l % m_nch], low[l], high[l]);
    }

    int64_t frames() const { return m_frames; }
    Value low(int c) const { return m_low[c]; }
    Value high(int c) const { return m_high[c]; }

private:
    static void take(Value &low, Value &high, Value v) { take(low, high, v, v); }
    static void take(Value &low, Value &high, Value lo, Value hi)
    {
        low = std::min(low, lo);
        high = std::max(high, hi);
    }

    int m_nch;
    std::vector<Value> m_low;
    std::vector<Value> m_high;
    int64_t m_frames = 0;
};

// Sum of the squared samples of each channel since the last reset. 8- and
// 16-bit squares add up exactly in 64-bit integers; wider and float samples
// in doubles per lane, combined in long double.
template <typename Codec>
class SquareSums {
public:
    using Sum = std::conditional_t<Codec::bytes <= 2 && std::is_integral_v<typename Codec::Value>, int64_t, double>;

    explicit SquareSums(int nch) : m_nch(nch), m_sums(nch) { reset(); }

    void reset()
    {
        std::fill(m_sums.begin(), m_sums.end(), 0.0L);
        m_frames = 0;
    }

    void add(const unsigned char *frames, int64_t n)
    {
        const int64_t samples = n * m_nch;
        m_frames += n;
        if (!lanesFit(m_nch)) {
            for (int64_t k = 0; k < samples; ++k)
                m_sums[k % m_nch] += square(Codec::decode(frames + k * Codec::bytes));
            return;
        }
        Sum lanes[kLanes] = {};
        int64_t k = 0;
        for (; k + kLanes <= samples; k += kLanes) {
            const unsigned char *row = frames + k * Codec::bytes;
            for (int l = 0; l < kLanes; ++l)
                lanes[l] += square(Codec::decode(row + l * Codec::bytes));
        }
        for (; k < samples; ++k)
            lanes[k % kLanes] += square(Codec::decode(frames + k * Codec::bytes));
        for (int l = 0; l < kLanes; ++l)
            m_sums[l % m_nch] += lanes[l];
    }

    int64_t frames() const { return m_frames; }
    long double sum(int c) const { return m_sums[c]; }

private:
    // Squares of 16-bit samples fit an int32 (at most 2^30).
    static Sum square(typename Codec::Value v)
    {
        if constexpr (std::is_same_v<Sum, int64_t>)
            return v * v;
        else
            return static_cast<double>(v) * static_cast<double>(v);
    }

    int m_nch;
    std::vector<long double> m_sums;
    int64_t m_frames = 0;
};

} // namespace envelope_scan
