// The display data of a waveform window: how many values it holds, the
// values themselves (raw frames of a short region, pairs of chunk minimum
// and maximum of a long one) and the display range. Pure computation; any
// thread.
#pragma once

#include <cstdint>
#include <functional>

// Reads count frames of one channel from frame first into out (caller-owned,
// count floats, sample units); returns the frames read, 0 at the end of the
// data or on a failed read.
using WaveFrameReader = std::function<int(float *out, int count, std::uint32_t first)>;

// Values shown for a region of length frames on a screen screenWidth pixels
// wide: min(length, 2 x screenWidth); 0 for an empty region or a
// non-positive width.
int waveDisplayCount(std::uint32_t length, int screenWidth);

// Fills values[0..count) (caller-owned) with the data of frames first to end
// (end > first): the count raw frames from first when end - first <= count,
// else count / 2 pairs (minimum, maximum) of consecutive chunks of
// (end - first) x 2 / count frames, each chunk beginning after the frames the
// previous one yielded. Values nothing could be read for are 0, and so is a
// last odd value of an envelope. Returns the frames read.
std::int64_t fillWaveDisplay(const WaveFrameReader &read, float *values, int count, std::uint32_t first,
                             std::uint32_t end);

// The display maximum of values[0..count): 1.1 x the largest absolute
// value; 0 for no values. The display minimum is its negative.
float waveDisplayMaximum(const float *values, int count);

// The range a trace is drawn between: minimum … maximum, or -1 … 1 for a
// flat display (silence) so that it lies on the middle line.
struct WaveDrawRange {
    double low = -1.0;
    double high = 1.0;
};
WaveDrawRange waveDrawRange(float minimum, float maximum);
