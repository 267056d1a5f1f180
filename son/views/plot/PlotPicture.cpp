/*
 * Adds the pane margins to a plot size or takes them off a picture size, so a size from
 * panePictureSize gives panePicture the same plot size back.
 */
#include "PlotPicture.h"

#include "resources/son/ViewLayout.h"
#include "toolkit/PlotMarkers.h"

#include <QPainter>

namespace {

const QSize kMargins(son_view::kPlotLeft + son_view::kPlotRight, son_view::kPlotTop + son_view::kPlotBottom);

} // namespace

QSize panePictureSize(QSize plot) { return plot + kMargins; }

QImage panePicture(QSize size, QRect &plot)
{
    plot = QRect(QPoint(son_view::kPlotLeft, son_view::kPlotTop), size - kMargins);
    // plot is already written here, even when the image returned is null.
    if (plot.isEmpty())
        return {};
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    sfPlotBackground(picture.rect(), painter, plot);
    return picture;
}
