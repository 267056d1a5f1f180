/*
 * Draws into off-screen images and reads single pixels back to check the cursor line and the plot
 * background, and checks the conversion of values to points. The cursor checks keep a copy of the
 * picture, draw once to see the inverted pixels and draw again to get the copy back. Their
 * painters live in inner blocks so that they have ended before the image is read. The background
 * check swaps the application palette for a while, which is state shared by the process.
 */
#include "toolkit/PlotMarkers.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A picture with many different pixel values for the cursor to cross.
QImage busyPicture(QImage::Format format)
{
    // A new QImage has undefined pixels, so the gradient fill must cover the whole rectangle
    // before anything is compared.
    QImage image(120, 100, format);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 120, 100);
    gradient.setColorAt(0, QColor(10, 200, 30));
    gradient.setColorAt(1, QColor(250, 20, 140));
    painter.fillRect(image.rect(), gradient);
    painter.drawText(10, 50, QStringLiteral("Orux 440 Hz"));
    painter.drawEllipse(20, 20, 60, 40);
    return image;
}

TEST(PlotMarkers, XorLineTwiceRestoresThePictureBitForBit)
{
    // The ends may come in either order, and the larger one is not drawn: 10 and 90 invert rows 10
    // to 89. The third row runs to 100, the height of the image, so its last row 99 is inverted
    // too.
    const struct {
        QImage::Format format;
        int y1, y2;
    } rows[] = {
        {QImage::Format_RGB32, 10, 90},
        {QImage::Format_RGB32, 90, 10},
        {QImage::Format_ARGB32_Premultiplied, 0, 100},
    };
    for (const auto &row : rows) {
        const QImage original = busyPicture(row.format);
        QImage image = original;
        {
            QPainter painter(&image);
            sfXorLine(painter, 40, row.y1, row.y2);
        }
        const int top = std::min(row.y1, row.y2);
        const int bottom = std::max(row.y1, row.y2);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb before = original.pixel(40, y);
            const QRgb inverted = qRgb(255 - qRed(before), 255 - qGreen(before), 255 - qBlue(before));
            ASSERT_EQ(image.pixel(40, y), y >= top && y < bottom ? inverted : before) << "row " << y;
            ASSERT_EQ(image.pixel(41, y), original.pixel(41, y)) << "neighbour column, row " << y;
        }
        {
            QPainter painter(&image);
            sfXorLine(painter, 40, row.y1, row.y2);
            EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver)
                << "the painter's own mode is restored";
        }
        EXPECT_TRUE(image == original) << "format " << row.format;
    }
}

// On a screen of two device pixels per pixel the cursor covers both device
// columns of its pixel, so it stands exactly on a trace point drawn there,
// and drawing it again still restores the picture.
TEST(PlotMarkers, XorLineCoversItsWholePixelAtTwiceTheDensity)
{
    QImage image(80, 60, QImage::Format_RGB32);
    // The 80 by 60 device pixels now count as 40 by 30 for the painter.
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    const float values[] = {0.0f, 1.0f, -1.0f, 0.5f};
    std::vector<QPoint> points(4);
    // Four values over a width of 40 stand 10 apart, so points[1] has x 10 and, with its value at
    // the maximum, y 0.
    sfPolylinePoints(points.data(), values, 4, 0, 0, 40, 29, -1.0, 1.0);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawPolyline(points.data(), 4);
    }
    const QImage before = image.copy();
    const int x = points[1].x();
    {
        QPainter painter(&image);
        sfXorLine(painter, x, 0, 30);
    }
    // With x at 10 the device columns 20 and 21 must change, since 20 / 2 and 21 / 2 both give 10.
    for (int device = 0; device < 80; ++device) {
        const bool inverted = image.pixel(device, 20) != before.pixel(device, 20);
        EXPECT_EQ(inverted, device / 2 == x) << "device column " << device;
    }
    bool traceCovered = false;
    for (int row = 0; row < 60; ++row)
        for (const int device : {2 * x, 2 * x + 1})
            traceCovered |= before.pixel(device, row) == qRgb(0, 0, 0) && image.pixel(device, row) == qRgb(255, 255, 255);
    EXPECT_TRUE(traceCovered) << "the trace's point at pixel " << x << " lies under the cursor";
    {
        QPainter painter(&image);
        sfXorLine(painter, x, 0, 30);
    }
    EXPECT_EQ(image, before);
}

TEST(PlotMarkers, BackgroundUsesThePaletteRoles)
{
    // The palette is global to the application, so it is put back right after drawing and before
    // the checks; later tests would otherwise inherit these colours.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Window, QColor(200, 190, 180));
    palette.setColor(QPalette::Base, QColor(250, 250, 240));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    QGuiApplication::setPalette(palette);

    QImage image(100, 80, QImage::Format_RGB32);
    image.fill(Qt::red);
    // A QRect built from two points includes both, so (95, 64) is the plot's last pixel and column
    // 96 is already outside.
    const QRect plot(QPoint(28, 4), QPoint(95, 64));
    {
        QPainter painter(&image);
        sfPlotBackground(image.rect(), painter, plot);
    }
    QGuiApplication::setPalette(saved);

    EXPECT_EQ(image.pixel(0, 0), qRgb(200, 190, 180)) << "client area in the Window colour";
    EXPECT_EQ(image.pixel(99, 79), qRgb(200, 190, 180));
    EXPECT_EQ(image.pixel(50, 30), qRgb(250, 250, 240)) << "plot in the Base colour";
    EXPECT_EQ(image.pixel(28, 4), qRgb(0, 0, 128)) << "frame on the plot's first pixel";
    EXPECT_EQ(image.pixel(95, 64), qRgb(0, 0, 128)) << "and on its last";
    EXPECT_EQ(image.pixel(96, 64), qRgb(200, 190, 180)) << "nothing outside the plot";
    EXPECT_EQ(image.pixel(29, 5), qRgb(250, 250, 240)) << "frame one pixel wide";
}

TEST(PlotMarkers, PolylinePointsSpanTheArea)
{
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> v = {0.0f, 0.5f, 1.0f, -inf, NAN};
    std::vector<QPoint> points(v.size());
    sfPolylinePoints(points.data(), v.data(), 5, 10, 0, 110, 50, 0.0, 1.0);
    // The step is (110 - 10) / 5 = 20, so the last x is 90 and not 110. The value 0.5 falls
    // halfway, at 50 - 0.5 * 50 = 25.
    EXPECT_EQ(points, (std::vector<QPoint>{{10, 50}, {30, 25}, {50, 0}, {70, 1048576}, {90, 50}}))
        << "x every (right - left)/n; minus infinity held far below; NaN on the bottom";

    const std::vector<float> flat = {3.0f, 3.0f};
    std::vector<QPoint> flatPoints(2);
    sfPolylinePoints(flatPoints.data(), flat.data(), 2, 0, 0, 100, 40, 3.0, 3.0);
    EXPECT_EQ(flatPoints, (std::vector<QPoint>{{0, 40}, {50, 40}})) << "an empty value range divides nothing by zero";
}

} // namespace
