#include "TaskRegionRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// Sums of frames are taken in 64 bits: a start and a length near the 32-bit
// limits must not wrap into the middle of the file.
std::int32_t clampedFrames(std::int64_t frames)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        frames, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void leaveTaskStart(TaskDialogValues &values, std::int32_t start)
{
    std::int64_t s = start;
    if (s + values.length > values.maximum)
        s = std::int64_t{values.maximum} - values.length;
    // A region longer than the file would otherwise start before it.
    s = std::max<std::int64_t>(s, values.minimum);
    values.start = clampedFrames(s);
    values.end = clampedFrames(std::min<std::int64_t>(s + values.length, values.maximum));
}

void leaveTaskEnd(TaskDialogValues &values, std::int32_t end)
{
    if (end < values.minimum || end > values.maximum)
        end = values.maximum;
    values.end = end;
    values.length = clampedFrames(std::int64_t{end} - values.start);
}

void leaveTaskLength(TaskDialogValues &values, std::int32_t length)
{
    std::int64_t end = std::int64_t{values.start} + length;
    std::int64_t l = length;
    if (end > values.maximum || end < values.minimum) {
        end = values.maximum;
        l = end - values.start;
    }
    values.end = clampedFrames(end);
    values.length = clampedFrames(l);
}

void orderTaskRegion(TaskDialogValues &values)
{
    if (values.end < values.start)
        std::swap(values.start, values.end);
    values.length = clampedFrames(std::int64_t{values.end} - values.start);
}
