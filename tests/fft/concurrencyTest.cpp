// Every function may run on several threads at once on different arrays:
// results must not depend on what other threads do meanwhile.
#include "Reference.h"

#include "OruxFft.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// One thread's work: real and complex round trips at several lengths,
// answered with the concatenated results.
std::vector<float> work(unsigned seed)
{
    std::vector<float> out;
    for (int n : {256, 2048, 32768}) {
        std::vector<float> p = noise(static_cast<std::size_t>(n) + 2, seed);
        cfast(p.data(), n);
        out.insert(out.end(), p.begin(), p.end());
        std::vector<float> re = noise(static_cast<std::size_t>(n), seed + 1);
        std::vector<float> im = noise(static_cast<std::size_t>(n), seed + 2);
        fft(re.data(), im.data(), n);
        ifft(re.data(), im.data(), n);
        out.insert(out.end(), re.begin(), re.end());
        out.insert(out.end(), im.begin(), im.end());
    }
    return out;
}

TEST(Concurrency, ThreadsGetTheSameResultsAsOne)
{
    constexpr unsigned threadCount = 4;
    std::vector<std::vector<float>> alone(threadCount);
    for (unsigned t = 0; t < threadCount; ++t)
        alone[t] = work(t);
    std::vector<std::vector<float>> together(threadCount);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t)
        threads.emplace_back([&together, t] {
            for (int round = 0; round < 20; ++round)
                together[t] = work(t);
        });
    for (std::thread &thread : threads)
        thread.join();
    for (unsigned t = 0; t < threadCount; ++t)
        EXPECT_EQ(together[t], alone[t]) << "thread " << t;
}

} // namespace
