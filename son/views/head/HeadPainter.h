// Draws the head window: the overview strips with the time axis and the
// method's label, and on top the selection band and the cursor, inverted so
// that a grabbed picture shows them as the user sees them. Painter's thread
// (the GUI thread for widgets).
#pragma once

#include "HeadOverview.h"
#include "HeadPlot.h"
#include "HeadState.h"

class QPainter;
class QRect;

// Fills client (the window's client area, the painter's coordinates) with
// the palette's Window colour, draws the time axis over 0 ... seconds, the
// vertical label of the overview's method and one framed strip per channel
// of plot with its curve.
void paintHeadOverview(QPainter &painter, const QRect &client, const HeadPlot &plot, const HeadOverview &overview,
                       double seconds);

// Inverts the band from the selection's left to its right edge over the
// strip of state.chan (nothing without channels), and the cursor line at
// state.curX when it lies right of the plot's left edge.
void paintHeadMarks(QPainter &painter, const HeadPlot &plot, const HeadState &state);
