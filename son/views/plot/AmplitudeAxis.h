// The waveform's amplitude axis on screen: the zero line across the middle
// of the plot and symmetric labels in per cent of full scale, in the axis
// font (sfAxisFont) and the palette; layout: amplitudeAxisLabels. UI thread
// (reads the application font).
#pragma once

class QPainter;
class QRect;

// Draws the axis for a display maximum of maximumPercent per cent at the
// left edge of plot (window pixels); only the zero line and its label when
// the maximum is not positive.
void drawAmplitudeAxis(QPainter &painter, const QRect &plot, double maximumPercent);
