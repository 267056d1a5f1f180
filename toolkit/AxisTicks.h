// Tick spacing and tick lists of plot axes (pure arithmetic, no drawing; any
// thread).
#ifndef ORUX_TOOLKIT_AXIS_TICKS_H
#define ORUX_TOOLKIT_AXIS_TICKS_H

#include <vector>

// Spacing for an axis from min to max with about n intervals: one significant
// digit (1 to 10) times a power of ten, written to *step, and the first
// multiple of it strictly above min, written to *first. Returns
// trunc((max - min) / step). When max <= min or a bound is not finite, *step
// is 0, *first is min and the result 0; n < 1 counts as 1. Any thread.
int sfAxisTicks(double min, double max, int n, double *first, double *step);

namespace axis {

// sfAxisTicks as a value, for callers that need no count.
struct TickSpacing {
    double first;
    double step;
};
TickSpacing tickSpacing(double min, double max, int n);

// Values first, first + stride, ... up to max (a rounding slack of 1e-9
// stride keeps a tick that lands on max). Empty unless stride > 0.
std::vector<double> majorTicks(double first, double stride, double max);

struct MinorTick {
    double value;
    bool isLong; // every fifth, counted from first in both directions
};

// Minor ticks first, first +- spacing, ... within min..max. Empty unless
// spacing > 0 and all bounds are finite.
std::vector<MinorTick> minorTicks(double first, double spacing, double min, double max);

} // namespace axis

#endif
