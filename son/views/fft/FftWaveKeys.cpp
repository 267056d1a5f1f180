/*
 * Applies a key to the cursor, its measuring mode and the start mark, and tells the caller whether
 * to stop or play. Stepping with Ctrl relies on fftUpwardCrossing, the same test the fundamental
 * is measured with, so both agree on what a crossing is.
 */
#include "FftWaveKeys.h"

#include <algorithm>

namespace {

// The last index a key may reach: the last value shown.
int lastIndex(const FftWaveContext &c) { return std::max(c.count - 1, 0); }

// The next upward crossing from index + dir on (down to 1, or up to
// count - 2); index when there is none.
int nextCrossing(const FftWaveContext &c, int index, int dir)
{
    if (!c.values)
        return index;
    // A crossing needs a value after it, so with 10 values the search ends at index 8.
    const int highest = lastIndex(c) - 1;
    // Starting beside the cursor skips a crossing it already stands on, so repeated keys move on.
    for (int k = index + dir; dir < 0 ? k >= 1 : k <= highest; k += dir)
        if (fftUpwardCrossing(c.values, c.count, k))
            return k;
    return index;
}

void step(const FftWaveContext &c, FftWaveCursor &cursor, int dir)
{
    // With Ctrl the mode changes even when no crossing is found and the index stays.
    if (c.ctrl) {
        cursor.index = nextCrossing(c, cursor.index, dir);
        cursor.mode = FftWaveMode::ZeroCrossing;
    } else if (dir < 0 ? cursor.index > 0 : cursor.index < lastIndex(c)) {
        cursor.index += dir;
    }
}

} // namespace

FftWaveKeyResult applyFftWaveKey(FftWaveKey key, const FftWaveContext &context, FftWaveCursor &cursor, int &mark)
{
    // Returning before the mode is reset leaves the cursor untouched by foreign keys.
    if (key == FftWaveKey::Other)
        return {};
    FftWaveKeyResult result{true, false, false};
    // Has to precede the switch, since Fundamental and the Ctrl steps set their own mode over it.
    cursor.mode = FftWaveMode::Period;
    switch (key) {
    case FftWaveKey::Stop: result.stop = true; break;
    case FftWaveKey::Play: result.play = true; break;
    case FftWaveKey::End: cursor.index = lastIndex(context); break;
    case FftWaveKey::Home: cursor.index = 0; break;
    case FftWaveKey::Left: step(context, cursor, -1); break;
    case FftWaveKey::Right: step(context, cursor, 1); break;
    case FftWaveKey::Fundamental: cursor.mode = FftWaveMode::Fundamental; break;
    case FftWaveKey::Mark: mark = cursor.index; break;
    case FftWaveKey::Other: break;
    }
    return result;
}

bool fftUpwardCrossing(const float *values, int count, int k)
{
    // Zero counts as below, so -1, 0, 2 holds a single crossing, at the 0.
    return values && k >= 0 && k + 1 < count && values[k] <= 0.0f && values[k + 1] > 0.0f;
}

double fftCrossingPosition(const float *values, int count, int k)
{
    if (!values || k < 0 || k + 1 >= count || values[k + 1] == values[k])
        return k;
    // Values -1 and 3 at k = 10 put the crossing at 10 + 1 / 4 = 10.25.
    return k - double(values[k]) / (double(values[k + 1]) - values[k]);
}
