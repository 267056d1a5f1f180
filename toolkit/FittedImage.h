// A picture stretched over a plot, kept at the device pixels it was last
// painted at, so that a repaint copies it instead of scaling it again.
#ifndef ORUX_TOOLKIT_FITTED_IMAGE_H
#define ORUX_TOOLKIT_FITTED_IMAGE_H

#include <QImage>
#include <QRect>

class QPainter;

class FittedImage {
public:
    // Draws source stretched over target (logical pixels) as
    // dc.drawImage(target, source) would, from a copy made at the painter's
    // device pixels; the copy is made again only when source (compared by
    // QImage::cacheKey), the target's size or the painter's scale changed.
    // source is opaque; a null one draws nothing. GUI thread.
    void draw(QPainter &dc, const QRect &target, const QImage &source);

private:
    QImage m_fitted;
    qint64 m_sourceKey = 0;
};

#endif
