/*
 * Draws each icon from simple shapes in 16-unit coordinates and renders it at 16, 32 and 64 pixels
 * into one QIcon, from which Qt picks a suitable size. The painter's scale does the enlarging, so
 * the shapes are written down once.
 */
#include "osc/OscIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace osc {

namespace {

constexpr int kGrid = 16; // icons are drawn on a 16 × 16 grid and scaled

void drawIcon(QPainter &p, OscIcon which)
{
    // The pen width is in grid units and grows with the icon: 1.2 pixels at scale 1, 4.8 at scale
    // 4.
    p.setPen(QPen(Qt::black, 1.2));
    switch (which) {
    case OscIcon::Print:
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(Qt::gray);
        p.drawRect(1, 6, 14, 6);
        // The lower sheet comes after the grey body because it has to cover part of it.
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);
        break;
    case OscIcon::Rewind:
        p.setBrush(Qt::darkBlue);
        p.drawRect(2, 3, 2, 10);
        p.drawPolygon(QPolygonF({QPointF(14, 3), QPointF(14, 13), QPointF(5, 8)}));
        break;
    case OscIcon::Start:
        p.setBrush(Qt::darkGreen);
        p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(4, 14), QPointF(14, 8)}));
        break;
    case OscIcon::Stop:
        p.setBrush(Qt::black);
        p.drawRect(3, 3, 10, 10);
        break;
    case OscIcon::Record:
        p.setBrush(Qt::red);
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        break;
    case OscIcon::Mixer:
        for (int x : {3, 8, 13}) {
            p.drawLine(x, 2, x, 14);
            p.setBrush(Qt::darkGray);
            // The knob is 4 wide, so x - 2 centres it on its rail, and it is drawn after the rail
            // to hide the line behind it.
            p.drawRect(x - 2, x == 8 ? 4 : 9, 4, 3);
        }
        break;
    case OscIcon::About:
        p.setBrush(QColor(255, 255, 200));
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.drawText(QRectF(0, 0, kGrid, kGrid), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case OscIcon::Program: {
        p.setBrush(Qt::black);
        p.drawRect(0, 0, kGrid - 1, kGrid - 1);
        QPainterPath wave;
        wave.moveTo(1, 8);
        wave.cubicTo(4, 0, 6, 0, 8, 8);
        wave.cubicTo(10, 16, 12, 16, 15, 8);
        p.setPen(QPen(Qt::green, 1.5));
        // drawPath also fills with the current brush, so the black one is removed to leave only
        // the curve.
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        break;
    }
    }
}

} // namespace

QIcon oscIcon(OscIcon which)
{
    QIcon icon;
    for (int scale : {1, 2, 4}) {
        QPixmap pixmap(kGrid * scale, kGrid * scale);
        // A new pixmap's contents are undefined until it is filled.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        drawIcon(p, which);
        // Painting has to end before the pixmap is copied into the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace osc
