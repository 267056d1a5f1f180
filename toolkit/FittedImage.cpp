#include "toolkit/FittedImage.h"

#include <QPainter>

void FittedImage::draw(QPainter &dc, const QRect &target, const QImage &source)
{
    if (source.isNull() || target.isEmpty())
        return;
    // The painter's scale is the screen's device-pixel ratio (and any
    // printer or zoom scaling), so the copy matches the pixels it lands on.
    const qreal ratio = dc.deviceTransform().m11();
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    if (m_fitted.isNull() || m_sourceKey != source.cacheKey() || m_fitted.size() != pixels ||
        m_fitted.devicePixelRatio() != ratio) {
        m_fitted = QImage(pixels, QImage::Format_RGB32);
        m_fitted.setDevicePixelRatio(ratio);
        m_fitted.fill(Qt::white);
        QPainter stretch(&m_fitted);
        stretch.drawImage(QRect(QPoint(0, 0), target.size()), source);
        m_sourceKey = source.cacheKey();
    }
    dc.drawImage(target.topLeft(), m_fitted);
}
