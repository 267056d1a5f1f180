/*
 * Turns a frame count or a number of seconds into text in one of two styles. Both entry points
 * lead to timeNotation, which has the time clamped and split into hours, minutes and seconds. The
 * chosen style then carries seconds that would round up to 60, and only afterwards picks a text
 * format by which parts are left non-zero.
 */
#include "TimeNotation.h"

#include "TextFormat.h"
#include "resources/toolkit/ToolkitTexts.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace toolkit_text;

// Clamping keeps the hours inside int (about 31,700 years).
constexpr long double kLongestTime = 1e12L;

struct TimeParts {
    int hours;
    int minutes;
    double seconds;
};

TimeParts splitTime(long double t)
{
    if (!std::isfinite(t))
        t = 0.0L;
    t = std::clamp(t, -kLongestTime, kLongestTime);
    // Truncation goes towards zero, so no part of a negative time is positive: -3661.5 splits into
    // -1, -1 and -1.5.
    const auto hours = static_cast<int>(std::trunc(t / 3600.0L));
    const long double rest = t - 3600.0L * hours;
    const auto minutes = static_cast<int>(std::trunc(rest / 60.0L));
    return {hours, minutes, static_cast<double>(rest - 60.0L * minutes)};
}

// Seconds just below a whole minute would print as "60" and show 1m60s; they
// carry into the minutes, and full minutes into the hours.
TimeParts carryRoundedSeconds(TimeParts p, const char *secondsFormat)
{
    // Comparing the printed texts applies the format's own rounding: with "%.3f", 59.9996 carries
    // and 59.999 does not. Thus 3599.9996 s, split as 0, 59 and 59.9996, becomes 1, 0 and 0.
    if (p.seconds > 0.0 && formatC(secondsFormat, p.seconds) == formatC(secondsFormat, 60.0)) {
        p.seconds = 0.0;
        if (++p.minutes == 60) {
            p.minutes = 0;
            ++p.hours;
        }
    }
    return p;
}

std::string compactTime(TimeParts p)
{
    p = carryRoundedSeconds(p, "%g");
    const auto [h, m, s] = p;
    if (h > 0) {
        if (m > 0 && s > 0.0)
            return formatC(kHoursMinutesSeconds, h, m, s);
        if (m == 0 && s > 0.0)
            return formatC(kHoursSeconds, h, s);
        return formatC(kHoursMinutes, h, m);
    }
    if (m > 0)
        return s > 0.0 ? formatC(kMinutesSeconds, m, s) : formatC(kMinutes, m);
    if (m == 0 && s > 0.0)
        return formatC(kSeconds, s);
    // A time of zero ends here, written in the minutes format with m = 0.
    return formatC(kMinutes, m);
}

std::string preciseTime(TimeParts p)
{
    p = carryRoundedSeconds(p, "%.3f");
    if (p.hours != 0)
        return formatC(kPreciseHours, p.hours, p.minutes, p.seconds);
    if (p.minutes != 0)
        return formatC(kPreciseMinutes, p.minutes, p.seconds);
    return formatC(kPreciseSeconds, p.seconds);
}

std::string timeNotation(long double t, int style)
{
    const TimeParts parts = splitTime(t);
    return style == 1 ? preciseTime(parts) : compactTime(parts);
}

} // namespace

std::string sfFramesToTime(std::uint64_t frames, float sr, int style)
{
    const long double t = sr > 0.0f ? static_cast<long double>(frames) / sr : 0.0L;
    return timeNotation(t, style);
}

std::string sfSecondsToTime(double seconds, int style)
{
    return timeNotation(seconds, style);
}
