// Times one repaint of each analysis view's picture into an image at
// device-pixel ratios 1, 1.5 and 2, drawn by the functions the views' paint
// events call: background, axes, traces and the sonagram's image. The data
// is what a 2 s stereo 96 kHz file gives on a 1920-pixel screen. Goal: a
// repaint at ratio 2 takes at most 1.5 x as long as at ratio 1.
#include "toolkit/FittedImage.h"
#include "toolkit/PlotMarkers.h"
#include "toolkit/PlotTrace.h"
#include "toolkit/ScreenAxes.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kPlotLeft = 28;

// A tone with noise, count values between -1 and 1, the same every run.
std::vector<float> noisyTone(int count)
{
    std::mt19937 random(25);
    std::normal_distribution<float> noise(0.0f, 0.2f);
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values[std::size_t(i)] = 0.7f * float(std::sin(2 * std::numbers::pi * i / 37.0)) + noise(random);
    return values;
}

// An image of size logical pixels at the ratio given by the benchmark's
// argument in hundredths.
QImage canvas(QSize size, const benchmark::State &state)
{
    const qreal ratio = qreal(state.range(0)) / 100;
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

QRect plotOf(const QImage &image, int bottomMargin)
{
    const QSize size = image.deviceIndependentSize().toSize();
    return QRect(kPlotLeft, 10, size.width() - kPlotLeft - 10, size.height() - 10 - bottomMargin);
}

// A value trace as the waveform, spectrum-waveform and RMS panes draw it.
void drawValues(QPainter &painter, const QRect &plot, const std::vector<float> &values, std::vector<QPoint> &points)
{
    const int n = int(values.size());
    sfPolylinePoints(points.data(), values.data(), n, plot.left(), plot.top(), plot.right(), plot.bottom(), -1.0,
                     1.0);
    painter.setClipRect(plot);
    sfDrawTrace(painter, points.data(), n, QGuiApplication::palette().color(QPalette::WindowText));
}

// The pane's background and axes: xMax in unit along the bottom, yMin …
// yMax up the left edge.
void drawFrame(QPainter &painter, QSize size, const QRect &plot, double xMax, const char *unit, double yMin,
               double yMax)
{
    sfPlotBackground(QRect(QPoint(0, 0), size), painter, plot);
    sfAxisH(painter, plot.left(), plot.top(), plot.right(), plot.bottom(), 0.0, xMax, unit, false, false);
    sfAxisV(painter, plot.left(), plot.top(), plot.right(), plot.bottom(), yMin, yMax, "%g", false);
}

// One repaint of a pane with a time axis, an amplitude axis and a trace of
// count values.
void tracePane(benchmark::State &state, QSize size, int count)
{
    QImage image = canvas(size, state);
    const QRect plot = plotOf(image, 20);
    const std::vector<float> values = noisyTone(count);
    std::vector<QPoint> points(values.size());
    for (auto _ : state) {
        QPainter painter(&image);
        drawFrame(painter, size, plot, 2.0, "s", -100.0, 100.0);
        drawValues(painter, plot, values, points);
    }
}

// The waveform window: a long region as 2 x screen-width min/max values.
void waveform(benchmark::State &state) { tracePane(state, QSize(1000, 500), 2 * kScreenWidth); }

// The spectrum window's lower pane: its region as 2 x screen-width values.
void spectrumWaveform(benchmark::State &state) { tracePane(state, QSize(1000, 110), 2 * kScreenWidth); }

// The sonagram window's RMS pane: one value per sonagram column.
void rmsPane(benchmark::State &state) { tracePane(state, QSize(1000, 110), 960); }

// The spectrum window's upper pane: 4096 bins of Lfft 8192 and their
// smoothed curve over the frequency axis.
void spectrum(benchmark::State &state)
{
    const QSize size(1000, 400);
    QImage image = canvas(size, state);
    const QRect plot = plotOf(image, 20);
    const std::vector<float> bins = noisyTone(4096);
    std::vector<float> smoothed(bins.size());
    for (std::size_t i = 0; i < bins.size(); ++i)
        smoothed[i] = 0.5f * float(std::sin(double(i) / 300.0));
    std::vector<QPoint> points(bins.size());
    for (auto _ : state) {
        QPainter painter(&image);
        drawFrame(painter, size, plot, 48.0, "kHz", -100.0, 0.0);
        drawValues(painter, plot, bins, points);
        drawValues(painter, plot, smoothed, points);
    }
}

// The head bar: both channels' overviews, 2 x screen-width values each, in
// two strips.
void headBar(benchmark::State &state)
{
    const QSize size(1200, 120);
    QImage image = canvas(size, state);
    const std::vector<float> values = noisyTone(2 * kScreenWidth);
    std::vector<QPoint> points(values.size());
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(QRect(QPoint(0, 0), size), QGuiApplication::palette().color(QPalette::Window));
        for (const int top : {4, 52}) {
            const QRect strip(40, top, 1150, 44);
            sfPlotBackground(strip, painter, strip);
            drawValues(painter, strip, values, points);
            painter.setClipping(false);
        }
        sfAxisH(painter, 40, 4, 1190, 96, 0.0, 2.0, "s", false, true);
    }
}

// The sonagram pane: 960 columns of 512 grey bins over the plot.
void sonagram(benchmark::State &state)
{
    const QSize size(1000, 400);
    QImage image = canvas(size, state);
    const QRect plot = plotOf(image, 20);
    QImage grey(960, 512, QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            grey.scanLine(y)[x] = std::uint8_t((x * 7 + y * 3) & 0xff);
    FittedImage shown;
    for (auto _ : state) {
        QPainter painter(&image);
        drawFrame(painter, size, plot, 2.0, "s", 0.0, 48.0);
        shown.draw(painter, plot, grey);
    }
}

// The monitor's repaint: it draws each buffer's traces into a frame image
// made at the screen's device pixels (osc_bench times that drawing together
// with this copy), and its paint event copies that image onto the screen's
// pixels without scaling, in device coordinates.
void monitor(benchmark::State &state)
{
    const QSize size(1280, 800);
    QImage image = canvas(size, state);
    QImage frame(image.size(), QImage::Format_RGB32);
    frame.setDevicePixelRatio(image.devicePixelRatio());
    frame.fill(QColor(236, 236, 236));
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setTransform(QTransform::fromScale(1.0 / frame.devicePixelRatio(), 1.0 / frame.devicePixelRatio()));
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(frame.size())), frame, QRectF(frame.rect()));
    }
}

void ratios(benchmark::internal::Benchmark *b)
{
    b->ArgName("ratio%")->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);
}

BENCHMARK(waveform)->Apply(ratios);
BENCHMARK(spectrum)->Apply(ratios);
BENCHMARK(spectrumWaveform)->Apply(ratios);
BENCHMARK(rmsPane)->Apply(ratios);
BENCHMARK(sonagram)->Apply(ratios);
BENCHMARK(headBar)->Apply(ratios);
BENCHMARK(monitor)->Apply(ratios);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
