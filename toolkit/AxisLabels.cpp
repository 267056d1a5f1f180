#include "AxisLabels.h"

#include "AxisLayout.h"
#include "AxisTicks.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kGapBelow = 2;
constexpr int kGapBelowTicks = 1;
constexpr int kGapLeft = 6;

} // namespace

namespace axis {

int insideSpan(int start, int size, int limit)
{
    return std::max(0, std::min(start, limit - size));
}

namespace {

// Labels for the ticks of spacing, before they are moved inside bounds.
std::vector<LabelBox> labelsAt(const PlotEdges &plot, double min, double max, TickSpacing spacing,
                               std::string_view unit, bool asTime, const TextMeasure &measure, int y)
{
    std::vector<LabelBox> boxes;
    for (const double value : majorTicks(spacing.first, spacing.step, max)) {
        LabelBox box{labelH(value, unit, asTime), pixelX(value, plot.left, plot.right, min, max), 0, y, 0,
                     measure.height};
        box.width = measure.width(box.text);
        boxes.push_back(std::move(box));
    }
    return boxes;
}

int widestOf(const std::vector<LabelBox> &boxes)
{
    int widest = 0;
    for (const LabelBox &box : boxes)
        widest = std::max(widest, box.width);
    return widest;
}

} // namespace

AxisLabels labelsH(const PlotEdges &plot, double min, double max, std::string_view unit, bool asTime,
                   const TextMeasure &measure, const Bounds &bounds)
{
    const int width = plot.right - plot.left;
    // A tick running into a digit changes it ("0.3s" reads as "0.5s").
    const int clearOfTicks = plot.bottom + kLongTickH + kGapBelowTicks - measure.inkTop;
    const int y = insideSpan(std::max(plot.bottom + kGapBelow, clearOfTicks), measure.inkBottom, bounds.height);
    int intervals = screenIntervalsH(width, measure.width(labelH(max, unit, false)));
    TickSpacing spacing = tickSpacing(min, max, intervals);
    std::vector<LabelBox> boxes = labelsAt(plot, min, max, spacing, unit, asTime, measure, y);
    // Labels wider than that of max ("0.25s" beside "1s", "1m30s" beside
    // "90s") would run into each other; fewer intervals, sized by the widest
    // label, keep them apart. The count only falls, so this ends.
    for (int fewer = screenIntervalsH(width, widestOf(boxes)); fewer < intervals;
         fewer = screenIntervalsH(width, widestOf(boxes))) {
        intervals = fewer;
        spacing = tickSpacing(min, max, intervals);
        boxes = labelsAt(plot, min, max, spacing, unit, asTime, measure, y);
    }
    if (!(spacing.step > 0.0))
        return {spacing.first, spacing.step, {}};
    for (LabelBox &box : boxes)
        box.x = insideSpan(box.anchor - box.width / 2, box.width, bounds.width);
    return {spacing.first, spacing.step, std::move(boxes)};
}

LabelBox labelLeftOf(std::string text, int x, int y, int gap, const TextMeasure &measure, const Bounds &bounds)
{
    LabelBox box{std::move(text), y, 0, 0, 0, measure.height};
    box.width = measure.width(box.text);
    box.x = insideSpan(x - gap - box.width, box.width, bounds.width);
    box.y = insideSpan(y - box.height / 2, box.height, bounds.height);
    return box;
}

namespace {

// Widest label of a vertical axis at spacing (labels at every second major tick).
int widestV(double max, TickSpacing spacing, const char *format, const TextMeasure &measure)
{
    int widest = 0;
    for (const double value : majorTicks(spacing.first, 2.0 * spacing.step, max))
        widest = std::max(widest, measure.width(labelV(value, format)));
    return widest;
}

} // namespace

AxisLabels labelsV(const PlotEdges &plot, double min, double max, const char *format, const TextMeasure &measure,
                   const Bounds &bounds)
{
    // A label wider than the room left of the ticks would run over them.
    // On a narrow range fewer intervals often need fewer decimals ("45.7"
    // where "45.64" does not fit); labels that still do not fit are left
    // out, their ticks stay.
    const int room = plot.left - kGapLeft;
    int intervals = screenIntervalsV(plot.bottom - plot.top, measure.height);
    TickSpacing spacing = tickSpacing(min, max, intervals);
    while (intervals > 1 && widestV(max, spacing, format, measure) > room)
        spacing = tickSpacing(min, max, --intervals);
    AxisLabels axisLabels{spacing.first, spacing.step, {}};
    if (!(spacing.step > 0.0))
        return axisLabels;
    for (const double value : majorTicks(spacing.first, 2.0 * spacing.step, max)) {
        LabelBox box = labelLeftOf(labelV(value, format), plot.left, pixelY(value, plot.top, plot.bottom, min, max),
                                   kGapLeft, measure, bounds);
        if (box.width <= room)
            axisLabels.labels.push_back(std::move(box));
    }
    return axisLabels;
}

} // namespace axis
