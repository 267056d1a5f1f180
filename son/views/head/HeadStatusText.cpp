/*
 * Builds the head window's texts from the file's record and the selection. Frames become times
 * through the file's rate, and edges are shown relative to the plot's left. Nothing is kept
 * between calls.
 */
#include "HeadStatusText.h"

#include "FileNotes.h"
#include "SfRecord.h"
#include "SfViewFrames.h"
#include "resources/son/HeadTexts.h"
#include "toolkit/ShortPath.h"
#include "toolkit/TextFormat.h"
#include "toolkit/TimeNotation.h"

#include <algorithm>

using namespace son_head;

namespace {

constexpr int kPreciseTime = 1;
constexpr int kCompactTime = 0;

// a / b, 0 when b is 0 (an empty file, a zero rate or a hidden plot).
double ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }

const char *formatName(std::uint32_t fmt)
{
    // Tested first, so a format word with both bits set is named as wave.
    if (fmt & SF_WAVE)
        return kFormatWave;
    return (fmt & SF_SWAP) ? kFormatAiff : kFormatUnknown;
}

} // namespace

std::string headStatusText(const SfRecord &record, const HeadState &state)
{
    const auto sr = float(record.sr);
    const auto time = [sr](std::uint64_t frames) { return sfFramesToTime(frames, sr, kPreciseTime); };
    // Unsigned subtraction would wrap if end lay before start: 5 - 10 gives 4294967291.
    const std::uint32_t length = state.end >= state.start ? state.end - state.start : 0;
    return sfShortPath(record.name, kStatusNameLength) +
           formatC(kStatusTotal, state.chan, time(std::uint64_t(std::max<std::int64_t>(record.len, 0))).c_str()) +
           formatC(kStatusStart, state.edges.left - kPlotLeft, time(state.start).c_str()) +
           formatC(kStatusEnd, state.edges.right - kPlotLeft, time(state.end).c_str()) +
           formatC(kStatusLength, state.edges.right - state.edges.left, time(length).c_str());
}

std::string headInfoText(const SfRecord &record, const HeadState &state, int plotWidth)
{
    const double sr = record.sr;
    return formatC(kInfoFile, record.name, formatName(record.fmt), long(record.sr), record.nch, record.bps,
                   ratio(record.len, sr)) +
           fileNoteLines(record.notes) + formatC(kInfoSelection, ratio(state.start, sr), ratio(state.end, sr), state.chan) +
           formatC(kInfoPixel, ratio(sfViewFrames(record), double(plotWidth) * sr));
}

std::string headPlayText(double seconds) { return formatC(kPlayText, sfSecondsToTime(seconds, kCompactTime).c_str()); }
