#include "toolkit/PlotTrace.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using Points = std::vector<QPoint>;

TEST(PlotTrace, ReducesEachColumnToFirstExtremesAndLast)
{
    const struct {
        Points in;
        Points out;
        const char *reason;
    } rows[] = {
        {{}, {}, "nothing stays nothing"},
        {{{3, 7}}, {{3, 7}}, "a single point stays"},
        {{{0, 5}, {1, 6}, {2, 4}}, {{0, 5}, {1, 6}, {2, 4}}, "one point per column is kept as it is"},
        {{{4, 5}, {4, 9}, {4, 1}, {4, 6}, {4, 3}}, {{4, 5}, {4, 9}, {4, 1}, {4, 3}},
         "the highest y came before the lowest, so it stays before it"},
        {{{4, 5}, {4, 1}, {4, 2}, {4, 9}, {4, 6}}, {{4, 5}, {4, 1}, {4, 9}, {4, 6}},
         "the lowest y came first"},
        {{{2, 1}, {2, 3}, {2, 2}, {2, 9}}, {{2, 1}, {2, 9}}, "first is the lowest and last the highest"},
        {{{0, 0}, {0, 8}, {1, 4}, {1, 4}, {1, 4}, {2, 2}, {2, 7}, {2, 5}, {2, 0}, {2, 6}},
         {{0, 0}, {0, 8}, {1, 4}, {1, 4}, {2, 2}, {2, 7}, {2, 0}, {2, 6}},
         "runs end where x changes; a flat run keeps its first and last"},
        {{{1, 3}, {1, 5}, {2, 4}, {1, 8}, {1, 1}}, {{1, 3}, {1, 5}, {2, 4}, {1, 8}, {1, 1}},
         "only consecutive points of a column form a run"},
    };
    for (const auto &row : rows) {
        Points points = row.in;
        points.resize(points.size() + 1, QPoint(-99, -99));
        const int n = sfReduceTraceColumns(points.data(), int(row.in.size()));
        EXPECT_EQ(Points(points.begin(), points.begin() + n), row.out) << row.reason;
        EXPECT_EQ(points.back(), QPoint(-99, -99)) << row.reason << ": a guard beyond the points stays";
    }
}

QImage stroked(const Points &points, qreal ratio, bool reduce)
{
    QImage image(QSize(160, 100) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    Points copy = points;
    if (reduce)
        sfDrawTrace(painter, copy.data(), int(copy.size()), Qt::black);
    else {
        painter.setPen(QPen(Qt::black, 0));
        painter.drawPolyline(copy.data(), int(copy.size()));
    }
    return image;
}

// A noisy trace of 40 values per column, as a long region's display gives.
Points noisyTrace()
{
    std::mt19937 random(25);
    std::uniform_int_distribution<int> y(5, 95);
    Points points;
    for (int i = 0; i < 6000; ++i)
        points.emplace_back(10 + i / 40, y(random));
    return points;
}

TEST(PlotTrace, ReducedTraceCoversTheSamePixelsOneDevicePixelWide)
{
    const Points trace = noisyTrace();
    EXPECT_EQ(stroked(trace, 1.0, true), stroked(trace, 1.0, false));
    for (const qreal ratio : {1.0, 2.0}) {
        // A single column's stroke at ratio 2 is one device column, not the
        // two a scaled 1-pixel pen would fill.
        const QImage image = stroked({{50, 10}, {50, 90}}, ratio, true);
        const int device = int(50 * ratio);
        EXPECT_EQ(image.pixel(device, int(50 * ratio)), QColor(Qt::black).rgb()) << ratio;
        EXPECT_EQ(image.pixel(device + 1, int(50 * ratio)), QColor(Qt::white).rgb()) << ratio;
        EXPECT_EQ(image.pixel(device - 1, int(50 * ratio)), QColor(Qt::white).rgb()) << ratio;
    }
}

// Device columns first ... last - 1 of rows top ... bottom - 1 that hold no
// ink in at least one row.
int gappedColumns(const QImage &image, int first, int last, int top, int bottom)
{
    int gapped = 0;
    for (int x = first; x < last; ++x)
        for (int y = top; y < bottom; ++y)
            if (image.pixel(x, y) == QColor(Qt::white).rgb()) {
                ++gapped;
                break;
            }
    return gapped;
}

// A long region's envelope puts several values into each logical column. At
// a ratio above 1 the columns lie apart on the screen; the device columns
// between them must still be inked over the band's height, or the band
// shows stripes. A gentle slope stays a thin line.
TEST(PlotTrace, DenseBandStaysSolidBetweenLogicalColumns)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> low(80, 90);
    std::uniform_int_distribution<int> high(10, 20);
    Points pairs;
    Points bursts;
    for (int x = 10; x < 150; ++x) {
        pairs.emplace_back(x, low(random));
        pairs.emplace_back(x, high(random));
        for (const int y : {50, low(random), high(random), 50})
            bursts.emplace_back(x, y);
    }
    const struct {
        Points band;
        const char *reason;
    } rows[] = {
        {pairs, "min/max pairs: steep joins from each column's high to the next one's low"},
        {bursts, "each column leaves where the next begins: flat joins inside tall columns"},
    };
    Points slope;
    for (int x = 10; x < 150; ++x)
        slope.emplace_back(x, 90 - x / 2);
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        for (const auto &row : rows) {
            const QImage solid = stroked(row.band, ratio, true);
            EXPECT_EQ(gappedColumns(solid, int(std::ceil(10 * ratio)), int(149 * ratio), int(21 * ratio),
                                    int(79 * ratio)),
                      0)
                << ratio << ": " << row.reason;
        }
        // The slope climbs half a pixel per column: at most one device row
        // more than the ratio per device column.
        const QImage thin = stroked(slope, ratio, true);
        for (int x = int(std::ceil(10 * ratio)); x < int(149 * ratio); ++x) {
            int ink = 0;
            for (int y = 0; y < thin.height(); ++y)
                ink += thin.pixel(x, y) != QColor(Qt::white).rgb();
            EXPECT_LE(ink, int(std::ceil(ratio)) + 1) << ratio << " at device column " << x;
        }
    }
}

} // namespace
