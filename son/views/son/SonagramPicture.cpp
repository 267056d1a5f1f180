#include "SonagramPicture.h"

#include "resources/son/SonTexts.h"
#include "resources/son/ViewLayout.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/ScreenAxes.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

void drawSonagramAxes(QPainter &painter, const QRect &plot, const SonagramAxes &axes)
{
    painter.setPen(QPen(QGuiApplication::palette().color(QPalette::WindowText), 0));
    painter.drawRect(plot.adjusted(0, 0, -1, -1));
    sfAxisH(painter, plot.left(), plot.top(), plot.right(), plot.bottom(), axes.startSeconds, axes.endSeconds,
            son_sonagram::kTimeUnit, false, false);
    sfAxisV(painter, plot.left(), plot.top(), plot.right(), plot.bottom(), axes.fminKhz, axes.fmaxKhz,
            son_sonagram::kFrequencyFormat, false);
}

QImage sonagramPicture(const QImage &image, const SonagramAxes &axes)
{
    using namespace son_view;
    if (image.isNull())
        return {};
    QImage picture(image.width() + kPlotLeft + kPlotRight, image.height() + kPlotTop + kPlotBottom,
                   QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    const QRect plot(kPlotLeft, kPlotTop, image.width(), image.height());
    QPainter painter(&picture);
    sfPlotBackground(picture.rect(), painter, plot);
    painter.drawImage(plot.topLeft(), image);
    drawSonagramAxes(painter, plot, axes);
    return picture;
}
