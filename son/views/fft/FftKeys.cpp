/*
 * Turns a key into a changed cursor and flags for the view to act on, and a cursor into a
 * frequency. The caller's cursor is changed in place; Stop, Play and Other leave it alone. The
 * shown bins end at bins.last - 1.
 */
#include "FftKeys.h"

#include "resources/son/FftTexts.h"
#include "toolkit/PeakSearch.h"

#include <algorithm>

namespace {

// A peak above floor: greater than both neighbours (k - 1 and k + 1 exist).
bool isPeak(const FftKeyContext &c, int k)
{
    const float *v = c.values;
    return v[k] > c.floor && v[k] > v[k - 1] && v[k] > v[k + 1];
}

// The first peak from bin - 1 down to first + 1, or from bin + 1 up to
// last - 2; the bin itself when there is none.
int searchPeak(const FftKeyContext &c, int bin, int dir)
{
    if (!c.values)
        return bin;
    // A peak needs a right neighbour. With bins.last and count both 512, highest is 511 and bin
    // 510 is the last one tried.
    const int highest = std::min(c.bins.last - 1, c.count - 1);
    for (int k = bin + dir; dir < 0 ? k > c.bins.first : k < highest; k += dir)
        if (k >= 1 && isPeak(c, k))
            return k;
    return bin;
}

void step(const FftKeyContext &c, FftCursor &cursor, int dir)
{
    if (c.ctrl) {
        cursor.bin = searchPeak(c, cursor.bin, dir);
        // Peak mode is set even when no peak is found and the bin stays.
        cursor.peakMode = true;
        return;
    }
    if (dir < 0 ? cursor.bin > c.bins.first : cursor.bin < c.bins.last - 1)
        cursor.bin += dir;
    cursor.peakMode = false;
}

} // namespace

FftKeyResult applyFftKey(FftKey key, const FftKeyContext &context, FftCursor &cursor)
{
    FftKeyResult result;
    result.update = true;
    switch (key) {
    case FftKey::Stop: return {false, true, false, false};
    case FftKey::Play: return {false, false, true, false};
    case FftKey::Other: return {};
    case FftKey::End: cursor.bin = context.bins.last - 1; break;
    case FftKey::Home: cursor.bin = context.bins.first; break;
    case FftKey::Left: step(context, cursor, -1); break;
    case FftKey::Right: step(context, cursor, 1); break;
    case FftKey::Up:
        if (cursor.curY > context.plotTop)
            cursor.curY -= son_fft::kCombStep;
        break;
    case FftKey::Down:
        if (cursor.curY < context.plotBottom)
            cursor.curY += son_fft::kCombStep;
        break;
    case FftKey::Harmonic: cursor.harmonic = !cursor.harmonic; break;
    case FftKey::Log: result.log = true; break;
    }
    return result;
}

double fftCursorFrequency(const FftCursor &cursor, const float *values, int count, double sr, int lfft)
{
    if (lfft < 1)
        return 0.0;
    const double offset = cursor.peakMode && values ? sfPeakOffset(values, count, cursor.bin) : 0.0;
    // Bin 100 at 16000 Hz with lfft 1024 gives 1562.5 Hz; an offset of 0.5 adds 7.8125 Hz.
    return (cursor.bin + offset) * sr / lfft;
}
