// Labelled axes of on-screen plots, in the axis font and the application palette.
#ifndef ORUX_TOOLKIT_SCREEN_AXES_H
#define ORUX_TOOLKIT_SCREEN_AXES_H

#include <limits>
#include <string_view>

class QPainter;

// Axis along the bottom edge of the plot left, top, right, bottom (device
// pixels, right and bottom exclusive) for the values min..max: minor ticks
// below `bottom`, labels "%g<unit>" (or compact times of seconds when asTime
// is set) centred under their ticks 2 pixels below, and with showGrid a grey
// dot every 5 pixels up the plot at each label. Labels in sfAxisFont, each
// moved inside the painter's device where it would stand out (layout:
// axis::labelsH). Colours from the application palette (WindowText). GUI
// thread (reads the application font).
void sfAxisH(QPainter &dc, int left, int top, int right, int bottom, double min, double max,
             std::string_view unit, bool showGrid, bool asTime);

// Axis along the left edge: minor ticks left of `left`, labels in the printf
// format (one double: "%g", "%3.0f") at every second major tick, right-aligned
// 6 pixels left of the plot and centred on their ticks, never over the
// ticks (fewer ticks, or a label left out, where one would not fit);
// showGrid adds grey dotted lines across the plot at the labels; layout:
// axis::labelsV. A label whose box would reach below the row labelsAbove
// (where a unit text stands) is left out, its tick stays. GUI thread.
void sfAxisV(QPainter &dc, int left, int top, int right, int bottom, double min, double max,
             const char *format, bool showGrid, int labelsAbove = std::numeric_limits<int>::max());

#endif
