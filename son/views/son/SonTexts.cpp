/*
 * Formats the status, information and log texts, and converts between pixels, value indices and
 * seconds. Times start at the region's start and grow in proportion to the position across the
 * plot or curve. A rate, width or count of zero or less is caught before each division and gives
 * the start time, index 0 or the plot's left edge instead. rmsIndexAt and rmsPixelOf are opposite
 * directions of one mapping and need to be changed together.
 */
#include "SonTexts.h"

#include "FileNotes.h"
#include "resources/son/SonTexts.h"
#include "resources/son/ViewLayout.h"
#include "toolkit/CommaNumber.h"
#include "toolkit/ShortPath.h"
#include "toolkit/TextFormat.h"
#include "toolkit/TimeNotation.h"

#include <algorithm>
#include <cmath>

using namespace son_sonagram;
using son_view::kPlotLeft;

namespace {

constexpr int kCompact = 0;
constexpr int kPrecise = 1;
// Format flags telling the information box the file's kind.
constexpr int kWaveFlag = 0x2;
constexpr int kSwapFlag = 0x4;

double seconds(double frames, double sr) { return sr > 0.0 ? frames / sr : 0.0; }

std::string comma(double x) { return sfCommaNumber(x, kLogDecimals); }

std::string shortName(const SonRegion &region) { return sfShortPath(region.fileName, kNameChars); }

// The fields all data-log lines share, formatted into format.
std::string logLine(const char *format, const SonRegion &region, int count, int window, double at, float level)
{
    // Both log formats receive these eight arguments in this order, so a change here must fit
    // both. The temporary strings live until formatC returns.
    return formatC(format, region.fileName.c_str(), region.channel, comma(seconds(region.start, region.sr)).c_str(),
                   comma(seconds(region.end, region.sr)).c_str(), count, window, comma(at).c_str(),
                   comma(level).c_str());
}

// Seconds of value index of a curve of count values over the region.
double rmsTimeAt(const SonRegion &region, int index, int count)
{
    const double startTime = seconds(region.start, region.sr);
    if (count <= 0 || !(region.sr > 0.0))
        return startTime;
    // Gives the time at which a column begins: for a region from 2 to 6 seconds with 8 values,
    // index 2 is at 3 seconds and the last, index 7, at 5.5, not at the region's end.
    return startTime + double(index) * sonLength(region) / (region.sr * count);
}

} // namespace

double sonLength(const SonRegion &region)
{
    // The frames are unsigned, so a reversed region would wrap to a huge length without this test.
    return region.end > region.start ? double(region.end - region.start) : 0.0;
}

double sonTimeAt(const SonRegion &region, int plotWidth, int x)
{
    const double startTime = seconds(region.start, region.sr);
    if (plotWidth <= 0 || !(region.sr > 0.0))
        return startTime;
    // The pixel is not clamped, so an x left of the plot gives a time before the region's start.
    return startTime + double(x - kPlotLeft) * sonLength(region) / (region.sr * plotWidth);
}

std::string sonStatusText(const SonRegion &region, int plotWidth, int curX, int left, int right)
{
    const auto precise = [](double t) { return sfSecondsToTime(t, kPrecise); };
    const double tLeft = sonTimeAt(region, plotWidth, left);
    const double tRight = sonTimeAt(region, plotWidth, right);
    // Pixel positions are shown relative to the plot's left edge; the block length is a
    // difference, so it needs no such offset.
    return shortName(region) +
           formatC(kCursorLine, curX - kPlotLeft, precise(sonTimeAt(region, plotWidth, curX)).c_str()) +
           formatC(kBlockStartLine, left - kPlotLeft, precise(tLeft).c_str()) +
           formatC(kBlockEndLine, right - kPlotLeft, precise(tRight).c_str()) +
           formatC(kBlockLengthLine, right - left, precise(tRight - tLeft).c_str());
}

std::string rmsStatusText(const SonRegion &region, int index, int count, float value)
{
    return shortName(region) +
           formatC(kRmsLine, index, sfSecondsToTime(rmsTimeAt(region, index, count), kCompact).c_str(), double(value));
}

int rmsIndexAt(int x, int count, int plotWidth)
{
    if (count <= 0 || plotWidth <= 0)
        return 0;
    // Rounds to the nearest column start. With 8 values over 100 pixels, offset 6 gives 0.98 and
    // index 0, offset 7 gives 1.06 and index 1. Offset 100 gives 8, which the clamp brings back to
    // 7.
    const double at = std::trunc(double(x - kPlotLeft) * count / plotWidth + 0.5);
    return int(std::clamp(at, 0.0, double(count - 1)));
}

int rmsPixelOf(int index, int count, int plotWidth, int plotLeft, bool rounded)
{
    if (count <= 0)
        return plotLeft;
    // Divides in double to keep the fraction of a pixel per value: 100 pixels for 8 values put
    // index 3 at 37.5, so 37 unrounded and 38 rounded. rmsIndexAt leads from both back to 3.
    return int(double(plotWidth) / count * index + (rounded ? 0.5 : 0.0)) + plotLeft;
}

std::string sonInfoText(const SonInfo &info)
{
    const SonRegion &region = info.region;
    // The wave flag is tested first and wins if both are set.
    const char *kind = (info.format & kWaveFlag) ? kFormatWave : (info.format & kSwapFlag) ? kFormatAiff : kFormatUnknown;
    const double sr = region.sr;
    return formatC(kInfoFile, region.fileName.c_str(), kind, info.sampleRate, info.channels, info.bytesPerSample,
                   seconds(info.fileFrames, sr)) +
           fileNoteLines(info.notes) + formatC(kInfoRegion, seconds(region.start, sr), seconds(region.end, sr),
                   sr > 0.0 ? sonLength(region) / sr : 0.0, region.channel) +
           formatC(kInfoParams, info.lfft, info.lwdw, info.iwin, info.floor, info.range, double(info.maxLevel),
                   double(info.fmin), double(info.fmax));
}

std::string sonLogLine(const SonRegion &region, int lfft, int iwin, std::uint32_t curPos, float level)
{
    return logLine(kSonLogLine, region, lfft, iwin, seconds(curPos, region.sr), level);
}

std::string rmsLogLine(const SonRegion &region, int index, int count, float level)
{
    // The field that holds lfft in the sonagram's line carries twice the number of values here, so
    // 200 values give 400, and the window field is a constant.
    return logLine(kRmsLogLine, region, 2 * count, kRmsLogWindow, rmsTimeAt(region, index, count), level);
}
