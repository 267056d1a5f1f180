/*
 * Shares a count of steps between the calling thread and at most one helper, under a process-wide
 * cap.
 */
#include "ParallelRange.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {
std::atomic<int> g_partLimit{2};
} // namespace

void sfLimitParts(int parts) { g_partLimit.store(std::clamp(parts, 1, 2)); }

int sfMaxParts()
{
    // hardware_concurrency may report 0 when the number is unknown; the clamp makes that 1.
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, g_partLimit.load());
}

int sfRunParts(std::int64_t count, std::int64_t minPerPart,
               const std::function<void(int part, std::int64_t begin, std::int64_t end)> &job)
{
    if (count < 1)
        return 0;
    const std::int64_t fit = std::max<std::int64_t>(1, count / std::max<std::int64_t>(1, minPerPart));
    const int parts = static_cast<int>(std::min<std::int64_t>(sfMaxParts(), fit));
    // The jthreads join when this vector is destroyed, so job and whatever it refers to outlive
    // the helpers.
    std::vector<std::jthread> helpers;
    helpers.reserve(static_cast<size_t>(parts));
    // Neighbouring parts share a bound, so no step is lost or repeated: 101 steps in 2 parts give
    // 0 .. 50 and 50 .. 101.
    const auto bound = [count, parts](int part) { return count * part / parts; };
    for (int part = 1; part < parts; ++part)
        helpers.emplace_back([&job, part, b = bound(part), e = bound(part + 1)] { job(part, b, e); });
    job(0, 0, bound(1));
    return parts;
}
