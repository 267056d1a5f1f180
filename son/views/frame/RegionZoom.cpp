#include "RegionZoom.h"

#include "resources/son/WheelZoom.h"

#include <algorithm>
#include <cmath>

namespace {

// A range of length frames beginning as near to start as fits in the file.
FrameRange placed(double start, std::uint32_t length, std::uint32_t fileLength)
{
    const double last = double(fileLength - length);
    const auto first = std::uint32_t(std::clamp(std::round(start), 0.0, last));
    return {first, first + length};
}

} // namespace

FrameRange zoomRange(FrameRange range, std::uint32_t anchor, int notches, std::uint32_t minimum,
                     std::uint32_t fileLength)
{
    const std::uint32_t least = std::min(minimum, fileLength);
    // A region made shorter than the least by other means is not lengthened
    // by narrowing it.
    if (notches > 0 && range.length() <= least)
        return range;
    double scaled = double(range.length()) * std::pow(son_wheel::kZoomPerNotch, notches);
    // Short ranges still change by a frame a notch.
    if (notches > 0)
        scaled = std::min(scaled, double(range.length()) - 1.0);
    else if (notches < 0)
        scaled = std::max(scaled, double(range.length()) + 1.0);
    const auto length = std::uint32_t(std::clamp(std::round(scaled), double(least), double(fileLength)));
    const double at = std::clamp(double(anchor), double(range.start), double(range.end));
    // The anchor keeps its share of the range, so the frame under the
    // pointer stays under it.
    const double share = range.length() > 0 ? (at - range.start) / range.length() : 0.5;
    return placed(at - share * length, length, fileLength);
}

FrameRange moveRange(FrameRange range, int notches, std::uint32_t fileLength)
{
    const std::uint32_t length = std::min(range.length(), fileLength);
    const double step = std::max(std::round(double(length) * son_wheel::kMovePerNotch), 1.0);
    return placed(double(range.start) + step * notches, length, fileLength);
}
