// The points of a waveform's display data spread over its plot: the index
// under a window pixel, the pixel of an index, and the jump from peak to
// peak of the envelope. Pure computation; any thread.
#pragma once

#include "resources/son/ViewLayout.h"

// count values (>= 0) over a plot plotWidth pixels wide (>= 0) whose left
// edge is window pixel son_view::kPlotLeft.
class WavePoints {
public:
    WavePoints(int count, int plotWidth) : m_count(count < 0 ? 0 : count), m_plotWidth(plotWidth < 0 ? 0 : plotWidth) {}

    int count() const { return m_count; }
    int plotWidth() const { return m_plotWidth; }

    // The index of pixel x: (x - 28) x count / plotWidth in integers, held
    // to 0 … count - 1; 0 without values or width.
    int indexAt(int x) const;
    // The pixel of index: index x plotWidth / count + 28 in integers; 28
    // without values.
    int pixelOf(int index) const;
    // Indices per step of a peak search: count / plotWidth when the plot is
    // narrower than count points, else 1.
    int stride() const;

    // The next envelope peak left (direction < 0) or right (> 0) of index in
    // values[0..count) (caller-owned), looking at every stride-th value: the
    // first k with values[k] > values[k - stride] and values[k] >=
    // values[k + stride]. index itself when there is none, index is out of
    // range or direction is 0.
    int nextPeak(const float *values, int index, int direction) const;

private:
    int m_count;
    int m_plotWidth;
};
