/*
 * Turns pixel positions of the waveform window into times and formats them as status lines.
 * waveStatusText picks the cursor text or the block text, and both get their times from
 * waveTimeAt, so the cursor and the block edges share one scale.
 */
#include "WaveStatusText.h"

#include "resources/son/ViewLayout.h"
#include "resources/son/WaveTexts.h"
#include "toolkit/TextFormat.h"
#include "toolkit/TimeNotation.h"

using namespace son_wave;

namespace {

constexpr int kCompact = 0;
constexpr int kPrecise = 1;

} // namespace

double waveTimeAt(const WaveStatus &status, int x)
{
    // Negated so that a NaN rate lands here too; sr <= 0.0 would be false for it.
    if (!(status.sr > 0.0))
        return 0.0;
    const double startTime = status.start / status.sr;
    if (status.plotWidth <= 0)
        return startTime;
    // With sr 1000, start 500, length 2000 and plotWidth 100, the pixel kPlotLeft + 50 gives 0.5 +
    // 50 x 2000 / 100000 = 1.5 s.
    return startTime + double(x - son_view::kPlotLeft) * status.length / (status.sr * status.plotWidth);
}

std::string waveStatusText(const WaveStatus &status)
{
    if (status.blockLeft == status.blockRight) {
        const std::string time = sfSecondsToTime(waveTimeAt(status, status.curX), kCompact);
        return formatC(kCursorLine, status.index, time.c_str()) + formatC(kValueLine, double(status.value));
    }
    const double left = waveTimeAt(status, status.blockLeft);
    const double right = waveTimeAt(status, status.blockRight);
    const double duration = right - left;
    // A region without frames gives a block without duration: no frequency.
    const double frequency = duration != 0.0 ? 1.0 / duration : 0.0;
    return formatC(kBlockStartLine, status.blockLeft - son_view::kPlotLeft, sfSecondsToTime(left, kPrecise).c_str()) +
           formatC(kBlockEndLine, status.blockRight - son_view::kPlotLeft, sfSecondsToTime(right, kPrecise).c_str()) +
           formatC(kBlockLengthLine, status.blockRight - status.blockLeft,
                   sfSecondsToTime(duration, kPrecise).c_str()) +
           formatC(kFrequencyLine, frequency);
}
