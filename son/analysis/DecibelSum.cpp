#include "DecibelSum.h"

#include "resources/son/AnalysisTexts.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace {

// Natural logarithm of a positive, finite float: x = m 2^e with m in
// [sqrt(1/2), sqrt(2)), then a minimax polynomial in m - 1 (Cephes logf),
// with ln 2 split in two so that e ln 2 adds no rounding of its own.
// Written without branches so the loop over bins vectorises.
inline float naturalLog(float x)
{
    // Subnormal powers are lifted into the normal range first.
    const bool tiny = x < std::numeric_limits<float>::min();
    x = tiny ? x * 18446744073709551616.0f : x; // 2^64
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    float e = static_cast<float>(static_cast<std::int32_t>(bits >> 23) - 126) - (tiny ? 64.0f : 0.0f);
    float m = std::bit_cast<float>((bits & 0x007fffffu) | 0x3f000000u); // [0.5, 1)
    const bool low = m < 0.707106781186547524f;
    e = low ? e - 1.0f : e;
    const float t = low ? m + m - 1.0f : m - 1.0f;
    const float z = t * t;
    float y = 7.0376836292e-2f;
    y = y * t - 1.1514610310e-1f;
    y = y * t + 1.1676998740e-1f;
    y = y * t - 1.2420140846e-1f;
    y = y * t + 1.4249322787e-1f;
    y = y * t - 1.6668057665e-1f;
    y = y * t + 2.0000714765e-1f;
    y = y * t - 2.4999993993e-1f;
    y = y * t + 3.3333331174e-1f;
    y = y * t * z;
    y += -2.12194440e-4f * e;
    y += -0.5f * z;
    return t + y + 0.693359375f * e;
}

inline void accumulate(float *__restrict acc, const float *__restrict pairs, int n)
{
    constexpr float kDbPerNeper = 4.34294481903251828f; // 10 / ln 10
    constexpr auto kSilence = static_cast<float>(son_analysis::kSilenceDb);
    for (int k = 0; k < n; ++k) {
        const float re = pairs[2 * k];
        const float im = pairs[2 * k + 1];
        const float power = re * re + im * im;
        const float db = kDbPerNeper * naturalLog(power > 0.0f ? power : 1.0f);
        acc[k] += power > 0.0f && db > kSilence ? db : kSilence;
    }
}

// Eight lanes where the processor has AVX2, four elsewhere. Chosen by a
// plain test rather than an ifunc, which would run before the sanitizers
// have started.
__attribute__((target("avx2"))) void accumulateAvx2(float *acc, const float *pairs, int n)
{
    accumulate(acc, pairs, n);
}

void accumulateBaseline(float *acc, const float *pairs, int n)
{
    accumulate(acc, pairs, n);
}

} // namespace

void sfAccumulateDecibels(float *acc, const float *pairs, int n)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        accumulateAvx2(acc, pairs, n);
    else
        accumulateBaseline(acc, pairs, n);
}
