/*
 * Paints the background directly over the whole pane, without going through drawView.
 */
#include "PlainPane.h"

#include "toolkit/PlotMarkers.h"

#include <QPainter>

void PlainPane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    sfPlotBackground(rect(), painter, plotRect());
}
