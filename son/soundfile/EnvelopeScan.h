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

// Hands every sample of n frames of nch channels to the statistic: through
// a Statistic::Lanes block local to this call (so that nothing the loop
// writes can alias the frames and the loop vectorises), merged into the
// channels at the end, or straight to the channels when the lanes do not fit.
template <typename Codec, typename Statistic>
void scan(const unsigned char *frames, int64_t n, int nch, Statistic &statistic)
{
    const int64_t samples = n * nch;
    if (kLanes % nch != 0) {
        for (int64_t k = 0; k < samples; ++k)
            statistic.step(static_cast<int>(k % nch), Codec::decode(frames + k * Codec::bytes));
        return;
    }
    typename Statistic::Lanes lanes;
    int64_t k = 0;
    for (; k + kLanes <= samples; k += kLanes) {
        const unsigned char *row = frames + k * Codec::bytes;
        for (int l = 0; l < kLanes; ++l)
            lanes.step(l, Codec::decode(row + l * Codec::bytes));
    }
    for (; k < samples; ++k)
        lanes.step(static_cast<int>(k % kLanes), Codec::decode(frames + k * Codec::bytes));
    for (int l = 0; l < kLanes; ++l)
        statistic.merge(l % nch, lanes, l);
}

// Smallest and largest sample of each channel since the last reset. Lanes
// of 8- and 16-bit samples hold 16-bit values, which plain SSE2 compares
// eight at a time.
template <typename Codec>
class Extremes {
public:
    using Value = typename Codec::Value;
    using Lane = std::conditional_t<Codec::bytes <= 2 && std::is_integral_v<Value>, int16_t, Value>;

    struct Lanes {
        Lane low[kLanes];
        Lane high[kLanes];
        Lanes()
        {
            std::fill(low, low + kLanes, std::numeric_limits<Lane>::max());
            std::fill(high, high + kLanes, std::numeric_limits<Lane>::lowest());
        }
        void step(int l, Value v)
        {
            low[l] = std::min(low[l], static_cast<Lane>(v));
            high[l] = std::max(high[l], static_cast<Lane>(v));
        }
    };

    explicit Extremes(int nch) : m_nch(nch), m_low(static_cast<size_t>(nch)), m_high(static_cast<size_t>(nch))
    {
        reset();
    }

    void reset()
    {
        std::fill(m_low.begin(), m_low.end(), std::numeric_limits<Value>::max());
        std::fill(m_high.begin(), m_high.end(), std::numeric_limits<Value>::lowest());
        m_frames = 0;
    }

    void add(const unsigned char *frames, int64_t n)
    {
        m_frames += n;
        scan<Codec>(frames, n, m_nch, *this);
    }

    void step(int c, Value v)
    {
        m_low[static_cast<size_t>(c)] = std::min(m_low[static_cast<size_t>(c)], v);
        m_high[static_cast<size_t>(c)] = std::max(m_high[static_cast<size_t>(c)], v);
    }

    // A lane that saw no sample still holds low > high and adds nothing.
    void merge(int c, const Lanes &lanes, int l)
    {
        if (lanes.low[l] > lanes.high[l])
            return;
        step(c, lanes.low[l]);
        step(c, lanes.high[l]);
    }

    int64_t frames() const { return m_frames; }
    Value low(int c) const { return m_low[static_cast<size_t>(c)]; }
    Value high(int c) const { return m_high[static_cast<size_t>(c)]; }

private:
    int m_nch;
    std::vector<Value> m_low;
    std::vector<Value> m_high;
    int64_t m_frames = 0;
};

// Sum of the squared samples of each channel since the last reset. 8- and
// 16-bit squares add up exactly in 64-bit integers (a 16-bit square fits an
// int32); wider and float samples in doubles, one partial sum per lane.
template <typename Codec>
class SquareSums {
public:
    using Value = typename Codec::Value;
    using Sum = std::conditional_t<Codec::bytes <= 2 && std::is_integral_v<Value>, int64_t, double>;

    static Sum square(Value v)
    {
        if constexpr (std::is_integral_v<Sum>)
            return v * v;
        else
            return static_cast<double>(v) * static_cast<double>(v);
    }

    struct Lanes {
        Sum sum[kLanes] = {};
        void step(int l, Value v) { sum[l] += square(v); }
    };

    explicit SquareSums(int nch) : m_nch(nch), m_sums(static_cast<size_t>(nch)) { reset(); }

    void reset()
    {
        std::fill(m_sums.begin(), m_sums.end(), Sum{0});
        m_frames = 0;
    }

    void add(const unsigned char *frames, int64_t n)
    {
        m_frames += n;
        scan<Codec>(frames, n, m_nch, *this);
    }

    void step(int c, Value v) { m_sums[static_cast<size_t>(c)] += square(v); }
    void merge(int c, const Lanes &lanes, int l) { m_sums[static_cast<size_t>(c)] += lanes.sum[l]; }

    int64_t frames() const { return m_frames; }
    long double sum(int c) const { return m_sums[static_cast<size_t>(c)]; }

private:
    int m_nch;
    std::vector<Sum> m_sums;
    int64_t m_frames = 0;
};

} // namespace envelope_scan
