// A picture laid out as an analysis pane, for the panes' plots as files:
// the plot inside the pane's margins, on the pane's background.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// The size of a picture whose plot has plot pixels.
QSize panePictureSize(QSize plot);

// A picture of size pixels, filled as a pane is (sfPlotBackground), with
// the plot's rectangle written to plot; a null image when size leaves no
// room for a plot or the picture cannot be allocated. Needs a
// QGuiApplication (the palette); its thread.
QImage panePicture(QSize size, QRect &plot);
