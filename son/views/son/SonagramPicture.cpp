/*
 * Composes a sonagram with its frame and axes into one image. sonagramPicture has panePicture
 * supply the canvas and the plot rectangle inside it, stretches the cells over that rectangle,
 * then calls drawSonagramAxes, so the frame lies over the outermost cells.
 */
#include "SonagramPicture.h"

#include "PlotPicture.h"
#include "resources/son/SonTexts.h"
#include "toolkit/ScreenAxes.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

void drawSonagramAxes(QPainter &painter, const QRect &plot, const SonagramAxes &axes)
{
    painter.setPen(QPen(QGuiApplication::palette().color(QPalette::WindowText), 0));
    // QPainter draws an outline one pixel wider and higher than its rectangle, so the rectangle
    // shrinks by one to keep the frame on the plot's own edge pixels.
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
    sfAxisH(painter, plot.left(), plot.top(), plot.right(), plot.bottom(), axes.startSeconds, axes.endSeconds,
            son_sonagram::kTimeUnit, false, false);
    sfAxisV(painter, plot.left(), plot.top(), plot.right(), plot.bottom(), axes.fminKhz, axes.fmaxKhz,
            son_sonagram::kFrequencyFormat, false);
}

QImage sonagramPicture(const QImage &image, const SonagramAxes &axes, QSize size)
{
    if (image.isNull())
        return {};
    QRect plot;
    QImage picture = panePicture(size.isEmpty() ? panePictureSize(image.size()) : size, plot);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.drawImage(plot, image);
    drawSonagramAxes(painter, plot, axes);
    return picture;
}
