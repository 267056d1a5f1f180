/*
 * Draws screen axes around a plot rectangle in a white image and checks where labels and grid dots
 * land. Labels are found as runs of ink in a band outside the plot, beyond the reach of the tick
 * marks, and matched one to one with tick values from the layout helpers. The helpers are given
 * the plot size and the size of the axis font's text, so the expected ticks follow the font in
 * use.
 */
#include "ImageInk.h"
#include "toolkit/AxisFont.h"
#include "toolkit/AxisLayout.h"
#include "toolkit/AxisTicks.h"
#include "toolkit/ScreenAxes.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

// A plot inside a white image, with the axes' texts in the application font.
struct AxisScene {
    // image must stay declared before metrics: members are initialised in this order, and metrics
    // measures against the image.
    QImage image;
    QRect plot;
    QFontMetrics metrics;

    AxisScene(int width, int height, const QRect &plotRect)
        : image(width, height, QImage::Format_RGB32)
        , plot(plotRect)
        , metrics(sfAxisFont(), &image)
    {
        image.fill(kWhite);
    }
    // QRect::right() is the last column inside; the axes take the edge one past it, so 649 becomes
    // 650 and the width 600.
    int right() const { return plot.right() + 1; }
    int bottom() const { return plot.bottom() + 1; }
};

TEST(ScreenAxes, HorizontalLabelsStandCentredOnTheirTicks)
{
    const struct {
        double min, max;
        const char *unit;
        bool asTime;
    } rows[] = {{0, 22050, "Hz", false}, {0, 95, "s", true}, {-1, 1, "", false}};
    for (const auto &row : rows) {
        AxisScene scene(700, 120, QRect(QPoint(50, 10), QPoint(649, 79)));
        {
            QPainter painter(&scene.image);
            sfAxisH(painter, 50, 10, scene.right(), scene.bottom(), row.min, row.max, row.unit, false, row.asTime);
        }
        // The label of the maximum stands for the widest one when the number of intervals across
        // 600 pixels is chosen.
        const int widest = scene.metrics.horizontalAdvance(QString::fromStdString(axis::labelH(row.max, row.unit, false)));
        const auto [first, step] = axis::tickSpacing(row.min, row.max, axis::screenIntervalsH(600, widest));
        const std::vector<double> ticks = axis::majorTicks(first, step, row.max);

        // Below the longest minor tick, down to the label's last row.
        const QRect labelBand(QPoint(0, scene.bottom() + 7), QPoint(699, scene.bottom() + 2 + scene.metrics.height()));
        const std::vector<InkRun> labels = inkRunsAlongX(scene.image, labelBand, kWhite, 8);
        ASSERT_EQ(labels.size(), ticks.size()) << "axis " << row.min << ".." << row.max;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(labels[i].centre(), axis::pixelX(ticks[i], 50, scene.right(), row.min, row.max), 2.0)
                << "label of " << ticks[i];
    }
}

TEST(ScreenAxes, VerticalLabelsAtEverySecondTickRightAligned)
{
    AxisScene scene(320, 420, QRect(QPoint(60, 10), QPoint(299, 409)));
    {
        QPainter painter(&scene.image);
        sfAxisV(painter, 60, 10, scene.right(), scene.bottom(), 0, 100, "%g", false);
    }
    const auto [first, step] = axis::tickSpacing(0, 100, axis::screenIntervalsV(400, scene.metrics.height()));
    // Labels stand at each second tick, so the step is doubled while the first tick stays the
    // same.
    const std::vector<double> ticks = axis::majorTicks(first, 2.0 * step, 100);

    // Left of the longest minor tick, which reaches 6 pixels left of the plot.
    const QRect labelBand(QPoint(0, 0), QPoint(60 - 7, 419));
    const std::vector<InkRun> labels = inkRunsAlongY(scene.image, labelBand, kWhite, 4);
    ASSERT_EQ(labels.size(), ticks.size());
    // Ink runs come from top to bottom and ticks from the smallest value up, so the index is
    // reversed.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_NEAR(labels[ticks.size() - 1 - i].centre(), axis::pixelY(ticks[i], 10, scene.bottom(), 0, 100), 3.0)
            << "label of " << ticks[i];
    const std::vector<InkRun> columns = inkRunsAlongX(scene.image, labelBand, kWhite, 1000);
    ASSERT_EQ(columns.size(), 1u);
    // The band ends at column 53, so the last ink must lie in columns 50 to 53.
    EXPECT_GE(columns[0].last, 60 - 10) << "labels end next to the 6-pixel gap";
}

TEST(ScreenAxes, GridDotsEveryFivePixelsAtTheLabels)
{
    AxisScene scene(700, 120, QRect(QPoint(50, 10), QPoint(649, 79)));
    {
        QPainter painter(&scene.image);
        sfAxisH(painter, 50, 10, scene.right(), scene.bottom(), 0, 22050, "Hz", true, false);
    }
    const int widest = scene.metrics.horizontalAdvance(QStringLiteral("22050Hz"));
    const double first = axis::tickSpacing(0, 22050, axis::screenIntervalsH(600, widest)).first;
    const int x = axis::pixelX(first, 50, scene.right(), 0, 22050);
    const QRgb grey = qRgb(128, 128, 128);
    // Dots start on the plot's first row, 10, and repeat every 5 rows: 15 is the second and 75 the
    // fourteenth.
    EXPECT_EQ(scene.image.pixel(x, 10), grey);
    EXPECT_EQ(scene.image.pixel(x, 15), grey);
    EXPECT_EQ(scene.image.pixel(x, 75), grey);
    EXPECT_EQ(scene.image.pixel(x, 11), kWhite) << "dotted, not solid";
    EXPECT_EQ(scene.image.pixel(x + 1, 15), kWhite) << "one pixel wide";
}

} // namespace
