// The noise generator is never seeded: two runs of a program play the same
// noise.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::string firstNoiseOfAFreshRun()
{
    std::string output;
    FILE *probe = ::popen(SIGTONE_NOISE_PROBE, "r");
    if (!probe)
        return output;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, probe)) > 0;)
        output.append(buffer, got);
    EXPECT_EQ(::pclose(probe), 0);
    return output;
}

TEST(NoiseRuns, TwoRunsPlayTheSameNoise)
{
    const std::string first = firstNoiseOfAFreshRun();
    const std::string second = firstNoiseOfAFreshRun();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // Noise, not a constant.
    std::set<std::string> values;
    for (std::size_t at = 0, end; (end = first.find('\n', at)) != std::string::npos; at = end + 1)
        values.insert(first.substr(at, end - at));
    EXPECT_GT(values.size(), 1000u);
}

} // namespace
