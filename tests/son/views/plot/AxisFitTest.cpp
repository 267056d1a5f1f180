// The label layouts of every screen axis over window sizes from 200 x 120 to
// 1920 x 1080 and files from one second to ten hours: each label's box,
// measured in the axis font, lies wholly inside the window, neighbouring
// labels do not run into each other, and labels along the left keep clear
// of the ticks.
#include "AmplitudeSteps.h"
#include "HeadPlot.h"
#include "resources/son/ViewLayout.h"
#include "toolkit/AxisFont.h"
#include "toolkit/AxisLabels.h"
#include "toolkit/AxisLayout.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const axis::Bounds kWindows[] = {{200, 120}, {257, 133}, {640, 480}, {1024, 300}, {1280, 800}, {1920, 1080}};
const double kFileSeconds[] = {1.0, 2.37, 60.0, 754.1, 3600.0, 36000.0};

// Amplitude maxima in per cent, from a whisper to a clipped recording.
const double kPercents[] = {0.05, 0.7, 12.0, 50.0, 87.5, 100.0, 110.0};

axis::TextMeasure viewMeasure() { return axisTextMeasure(QFontMetrics(sfAxisFont())); }

// The analysis views' plot inside a window.
axis::PlotEdges viewPlot(const axis::Bounds &window)
{
    return {son_view::kPlotLeft, son_view::kPlotTop, window.width - son_view::kPlotRight,
            window.height - son_view::kPlotBottom};
}

std::string describe(const axis::Bounds &window, const axis::LabelBox &label)
{
    return "label \"" + label.text + "\" at " + std::to_string(label.x) + "," + std::to_string(label.y) + " size " +
           std::to_string(label.width) + "x" + std::to_string(label.height) + " in " + std::to_string(window.width) +
           "x" + std::to_string(window.height);
}

void expectInside(const axis::Bounds &window, const std::vector<axis::LabelBox> &labels)
{
    for (const axis::LabelBox &label : labels) {
        EXPECT_FALSE(label.text.empty());
        EXPECT_TRUE(label.x >= 0 && label.y >= 0 && label.x + label.width <= window.width &&
                    label.y + label.height <= window.height)
            << describe(window, label);
    }
}

// Labels below a plot: their digits' ink lies inside the window (the blank
// rows below the baseline may not) and one pixel clear below the long ticks.
void expectBelowTheTicks(const axis::Bounds &window, int plotBottom, const axis::TextMeasure &measure,
                         const std::vector<axis::LabelBox> &labels)
{
    for (const axis::LabelBox &label : labels) {
        EXPECT_FALSE(label.text.empty());
        EXPECT_TRUE(label.x >= 0 && label.x + label.width <= window.width && label.y + measure.inkBottom <= window.height)
            << describe(window, label);
        EXPECT_GE(label.y + measure.inkTop, plotBottom + axis::kLongTickH + 1) << describe(window, label);
    }
}

// Labels along a horizontal axis, left to right, keep a gap between them.
void expectApartAlongX(const axis::Bounds &window, const std::vector<axis::LabelBox> &labels)
{
    for (std::size_t i = 1; i < labels.size(); ++i)
        EXPECT_LT(labels[i - 1].x + labels[i - 1].width, labels[i].x) << describe(window, labels[i]);
}

// Labels along a vertical axis, given top to bottom, do not overlap.
void expectApartAlongY(const axis::Bounds &window, std::vector<axis::LabelBox> labels)
{
    std::sort(labels.begin(), labels.end(), [](const auto &a, const auto &b) { return a.y < b.y; });
    for (std::size_t i = 1; i < labels.size(); ++i)
        EXPECT_LE(labels[i - 1].y + labels[i - 1].height, labels[i].y) << describe(window, labels[i]);
}

TEST(AxisFit, TheAxisFontFitsThePlotInsets)
{
    const QFontMetrics metrics(sfAxisFont());
    EXPECT_LE(metrics.height(), son_view::kPlotBottom - 2) << "a line fits below the plot";
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("-88.8")), son_view::kPlotLeft - 6)
        << "a usual amplitude label fits left of the plot";
}

TEST(AxisFit, TimeAndFrequencyAxesAlongTheBottom)
{
    const axis::TextMeasure measure = viewMeasure();
    for (const axis::Bounds &window : kWindows) {
        const axis::PlotEdges plot = viewPlot(window);
        for (const double seconds : kFileSeconds) {
            for (const bool asTime : {false, true}) {
                // The waveform and sonagram time axes show a stretch of the
                // file; the head shows all of it from 0.
                const axis::AxisLabels time = axis::labelsH(plot, seconds / 3, seconds, "s", asTime, measure, window);
                ASSERT_FALSE(time.labels.empty()) << seconds << "s in " << window.width;
                expectBelowTheTicks(window, plot.bottom, measure, time.labels);
                expectApartAlongX(window, time.labels);
            }
            const HeadPlot head(window.width, window.height, std::uint32_t(seconds * 1000), 2);
            const axis::AxisLabels overview = axis::labelsH({head.left(), head.top(), head.right(), head.bottom()},
                                                            0.0, seconds, "s", false, measure, window);
            expectBelowTheTicks(window, head.bottom(), measure, overview.labels);
            expectApartAlongX(window, overview.labels);
        }
        for (const double nyquist : {4000.0, 22050.0, 96000.0}) {
            const axis::AxisLabels frequency = axis::labelsH(plot, 0.0, nyquist, "Hz", false, measure, window);
            expectBelowTheTicks(window, plot.bottom, measure, frequency.labels);
            expectApartAlongX(window, frequency.labels);
        }
    }
}

// Labels along the left stand left of the axis's ticks, which reach 6 pixels
// left of the plot, never over them.
void expectLeftOfTicks(const axis::Bounds &window, const axis::PlotEdges &plot,
                       const std::vector<axis::LabelBox> &labels)
{
    for (const axis::LabelBox &label : labels)
        EXPECT_LE(label.x + label.width, plot.left - 6) << describe(window, label);
}

TEST(AxisFit, LevelAndFrequencyAxesAlongTheLeft)
{
    const axis::TextMeasure measure = viewMeasure();
    const struct {
        double min, max;
        const char *format;
        bool labelled;
    } axes[] = {
        {-80.0, 0.0, "%3.0f", true}, {-120.0, 20.0, "%g", true}, {0.0, 22.05, "%g", true}, {0.0, 96.0, "%g", true},
        {0.0, 1.0, "%g", true},
        // RMS curves of short tasks: a tenth of a dB, and a task of eight
        // frames, whose levels differ in the fourth decimal.
        {45.6, 45.7, "%g", true}, {45.6279, 45.6283, "%g", false},
    };
    for (const axis::Bounds &window : kWindows)
        for (const auto &row : axes) {
            const axis::PlotEdges plot = viewPlot(window);
            const axis::AxisLabels level = axis::labelsV(plot, row.min, row.max, row.format, measure, window);
            if (row.labelled) {
                ASSERT_FALSE(level.labels.empty()) << row.max << " in " << window.height;
            }
            expectInside(window, level.labels);
            expectApartAlongY(window, level.labels);
            expectLeftOfTicks(window, plot, level.labels);
        }
}

TEST(AxisFit, WaveformPercentAxis)
{
    const axis::TextMeasure measure = viewMeasure();
    for (const axis::Bounds &window : kWindows)
        for (const double percent : kPercents) {
            const axis::PlotEdges plot = viewPlot(window);
            // The view passes its plot rectangle's last row.
            const std::vector<axis::LabelBox> labels =
                amplitudeAxisLabels(plot.left, plot.top, plot.bottom - 1, percent, measure, window);
            ASSERT_GE(labels.size(), 1u);
            EXPECT_EQ(labels.front().text, "0%");
            expectInside(window, labels);
            expectApartAlongY(window, labels);
        }
}

// Where a label cannot stand centred on its tick it moves inside, keeping
// every digit: the head's last label of an hour-long file.
TEST(AxisFit, EndLabelsMoveInsideWhole)
{
    const axis::TextMeasure measure = viewMeasure();
    const axis::Bounds window{640, 120};
    const HeadPlot head(window.width, window.height, 3600u * 44100u, 1);
    const axis::AxisLabels overview = axis::labelsH({head.left(), head.top(), head.right(), head.bottom()}, 0.0,
                                                    3600.0, "s", false, measure, window);
    ASSERT_FALSE(overview.labels.empty());
    const axis::LabelBox &last = overview.labels.back();
    EXPECT_EQ(last.text, "3600s");
    EXPECT_EQ(last.x + last.width, window.width) << "flush with the right edge";
    EXPECT_EQ(last.anchor, head.right());
}

} // namespace
