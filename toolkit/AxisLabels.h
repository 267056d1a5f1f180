// Where the labels of on-screen axes stand: each label's text and its box in
// the painter's pixels, kept wholly inside the widget so that no digit is
// cut off at an edge. Pure arithmetic over measured text widths; the drawing
// routines and the tests call the same functions. Any thread.
#ifndef ORUX_TOOLKIT_AXIS_LABELS_H
#define ORUX_TOOLKIT_AXIS_LABELS_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace axis {

// Width in pixels of a text, and the height of a line, in the font the
// labels are drawn with.
struct TextMeasure {
    std::function<int(const std::string &)> width;
    int height = 0;
    // Rows from a line's top to the first and past the last row of its
    // digits' ink (the baseline): labels hold digits, units and time
    // letters, none reaching below the baseline.
    int inkTop = 0;
    int inkBottom = 0;
};

// The widget (or image) the axes are drawn into, pixels from (0, 0).
struct Bounds {
    int width = 0;
    int height = 0;
};

// A plot's edges in pixels; right and bottom are exclusive.
struct PlotEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// One label: its text, the pixel of its tick along the axis (x for a
// horizontal axis, y for a vertical one) and its box.
struct LabelBox {
    std::string text;
    int anchor = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The labels of one axis and the tick spacing behind them (step 0: no ticks).
struct AxisLabels {
    double first = 0.0;
    double step = 0.0;
    std::vector<LabelBox> labels;
};

// Start of a span of size pixels wanted at start, moved wholly into
// 0 ... limit; a span longer than limit starts at 0.
int insideSpan(int start, int size, int limit);

// Labels of the axis along the plot's bottom for min ... max: the tick
// count follows from the width of the label of max, or of the widest label
// where that is wider, so that labels stay apart; labels "%g<unit>" (or
// compact times when asTime is set) centred on their ticks, their tops 2
// pixels below the plot, or lower where the digits' ink would touch the long
// ticks, so that one pixel stays clear below them; each moved inside bounds
// where its ink would stand out (the blank part below the baseline may).
AxisLabels labelsH(const PlotEdges &plot, double min, double max, std::string_view unit, bool asTime,
                   const TextMeasure &measure, const Bounds &bounds);

// Labels of the axis along the plot's left edge: the tick count follows
// from the text height, and falls where labels would be wider than the room
// left of the ticks (plot.left - 6 pixels); labels in the printf format (one
// double) at every second major tick, right-aligned 6 pixels left of the
// plot and centred on their ticks, each moved inside bounds where it would
// stand out. A label that does not fit that room even at one interval is
// left out (its tick stays), so no label ever covers a tick.
AxisLabels labelsV(const PlotEdges &plot, double min, double max, const char *format, const TextMeasure &measure,
                   const Bounds &bounds);

// A label whose right edge stands gap pixels left of x and whose middle is
// at y, moved inside bounds.
LabelBox labelLeftOf(std::string text, int x, int y, int gap, const TextMeasure &measure, const Bounds &bounds);

} // namespace axis

#endif
