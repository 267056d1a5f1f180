// Axes of printed pages, in "Arial" at point sizes scaled by the device.
#ifndef ORUX_TOOLKIT_PRINT_AXES_H
#define ORUX_TOOLKIT_PRINT_AXES_H

#include <string_view>

class QPainter;
class QString;

// Title above the frame left, top, right, bottom (device pixels, right and
// bottom exclusive), the frame, minor ticks inwards from its top and bottom
// edges (about one labelled interval per inch of the device's horizontal
// resolution), labels "%g<unit>" (or compact times when asTime is set)
// centred under the frame, dotted lines at the labels with showGrid, and a
// footer line identifying the program. Works on a printer, PDF writer or
// image. Thread of the painter.
void sfPrintAxisH(QPainter &dc, int left, int top, int right, int bottom, double min,
                  double max, const QString &title, std::string_view unit, bool showGrid,
                  bool asTime);

// Minor ticks inwards from the left and right edges (about one labelled
// interval per half inch), labels "%g" at every major tick (from 0 when min is
// 0) right-aligned left of the frame, dotted lines with showGrid, and the axis
// title written downwards left of the widest label. Thread of the painter.
void sfPrintAxisV(QPainter &dc, int left, int top, int right, int bottom, double min,
                  double max, bool showGrid, const QString &label);

#endif
