/*
 * Prints axes onto a 300 dpi image and finds the texts again by looking for ink in bands of the
 * picture. Expected ticks are computed with the layout helpers, so the tests check the count and
 * placement of labels more than the spacing rule itself. The bands are cut from font heights and
 * widths measured on the same image, so that labels, title and footer fall into separate bands.
 */
#include "ImageInk.h"
#include "OruxDsp.h"
#include "toolkit/AxisLayout.h"
#include "toolkit/AxisTicks.h"
#include "toolkit/PrintAxes.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
constexpr int kDpi = 300;

// A page-like image at 300 dots per inch with a frame 6 by 3.5 inches.
struct PageScene {
    // 2400 by 1500 dots are 8 by 5 inches, which leaves room around the frame for title, labels
    // and footer.
    QImage image{2400, 1500, QImage::Format_RGB32};
    static constexpr int left = 300;
    static constexpr int top = 150;
    static constexpr int right = 2100;
    static constexpr int bottom = 1200;

    PageScene()
    {
        // Qt stores the resolution per metre: 300 / 0.0254 rounds to 11811. Point sizes are turned
        // into pixels with it, so it must be set before painting or measuring.
        const int dotsPerMeter = qRound(kDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.fill(kWhite);
    }
    QFontMetrics arial(int points) const
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(points);
        // Measuring against the image and not the screen gives heights at 300 dpi, where 8 points
        // are about 33 pixels.
        return QFontMetrics(font, &image);
    }
};

TEST(PrintAxes, HorizontalLabelsOnePerInchUnderTheirTicks)
{
    PageScene page;
    {
        QPainter painter(&page.image);
        sfPrintAxisH(painter, page.left, page.top, page.right, page.bottom, 0, 22050,
                     QStringLiteral("Spectrum"), "Hz", false, false);
    }
    float first = 0.0f;
    float step = 0.0f;
    grid(0.0f, 22050.0f, axis::printIntervalsH(page.right - page.left, kDpi), &first, &step);
    // The ticks are 4000 to 20000; with 0 among them there would be six.
    const std::vector<double> ticks = axis::majorTicks(first, step, 22050);
    ASSERT_EQ(ticks.size(), 5u) << "4000 Hz apart on six inches";

    // Between the frame's pen and the footer two small text heights down.
    const QRect labelBand(QPoint(0, page.bottom + 3), QPoint(2399, page.bottom + 2 * page.arial(8).height() - 1));
    const std::vector<InkRun> labels = inkRunsAlongX(page.image, labelBand, kWhite, 20);
    // A mismatch must stop the test here, because the loop indexes labels by the number of ticks.
    ASSERT_EQ(labels.size(), ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_NEAR(labels[i].centre(), axis::pixelX(ticks[i], page.left, page.right, 0, 22050), 3.0);

    const int titleHeight = page.arial(11).height();
    const QRect titleBand(QPoint(0, 0), QPoint(2399, page.top - titleHeight));
    const std::vector<InkRun> title = inkRunsAlongX(page.image, titleBand, kWhite, 200);
    ASSERT_EQ(title.size(), 1u) << "title above the frame";
    EXPECT_NEAR(title[0].first, page.left, 8.0) << "title at the frame's left edge";

    // This band starts on the row after the label band's last, so no row is searched in both.
    const QRect footerBand(QPoint(0, page.bottom + 2 * page.arial(8).height()), QPoint(2399, 1499));
    const std::vector<InkRun> footer = inkRunsAlongX(page.image, footerBand, kWhite, 200);
    ASSERT_EQ(footer.size(), 1u) << "footer line below the labels";
    EXPECT_NEAR(footer[0].first, page.left, 8.0);
}

TEST(PrintAxes, VerticalLabelsFromZeroAndTitleBesideThem)
{
    PageScene page;
    {
        QPainter painter(&page.image);
        sfPrintAxisV(painter, page.left, page.top, page.right, page.bottom, 0, 100, false, QStringLiteral("dB"));
    }
    const double step = axis::tickSpacing(0, 100, axis::printIntervalsV(page.bottom - page.top, kDpi)).step;
    const std::vector<double> ticks = axis::majorTicks(0.0, step, 100);
    ASSERT_EQ(ticks.size(), 11u) << "0, 10, ..., 100: labelled from 0 when min is 0";

    const int labelRight = page.left - axis::printTickLength(kDpi, false);
    // 100 is the widest label, so a band of about its width holds the labels and the title band
    // can end one pixel to the left of it.
    const int widest = page.arial(10).horizontalAdvance(QStringLiteral("100"));
    const QRect labelBand(QPoint(labelRight - widest - 1, 0), QPoint(labelRight, 1499));
    const std::vector<InkRun> labels = inkRunsAlongY(page.image, labelBand, kWhite, 10);
    ASSERT_EQ(labels.size(), ticks.size());
    // Runs are counted from the top while ticks rise from the bottom, so tick 0 is compared with
    // labels[10].
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_NEAR(labels[ticks.size() - 1 - i].centre(),
                    axis::pixelY(ticks[i], page.top, page.bottom, 0, 100), 3.0);

    const QRect titleBand(QPoint(0, 0), QPoint(labelRight - widest - 2, 1499));
    const std::vector<InkRun> title = inkRunsAlongY(page.image, titleBand, kWhite, 200);
    ASSERT_EQ(title.size(), 1u) << "one column of characters";
    EXPECT_NEAR(title[0].centre(), (page.top + page.bottom) / 2.0, page.arial(8).height())
        << "centred between top and bottom";
}

} // namespace
