/*
 * Converts between window pixels and the bins, Hz and levels of a spectrum plot. Clicks and
 * dragged rectangles go from pixels to values; the cursor, the comb and the band go from values to
 * pixels. The helpers at the top replace empty spans by 1, so the divisions by them stay defined.
 */
#include "FftPlot.h"

#include "resources/son/ViewLayout.h"

#include <algorithm>
#include <cmath>

using son_view::kPlotLeft;
using son_view::kPlotTop;

namespace {

// last is one past the final bin, which is why a click reaches last - 1 at most.
int shownBins(const FftPlotGeometry &plot) { return std::max(plot.bins.last - plot.bins.first, 1); }

double frequencySpan(const FftPlotGeometry &plot)
{
    const double span = plot.fmax - plot.fmin;
    return span > 0.0 ? span : 1.0;
}

double levelRange(const FftPlotGeometry &plot) { return plot.range > 0.0 ? plot.range : 1.0; }

// Rounded offsets of the band's edges, as the display places them.
int roundOffset(double v) { return int(std::trunc(v + 0.5)); }

} // namespace

int fftBinPixel(const FftPlotGeometry &plot, int bin)
{
    return int(std::trunc(double(plot.width()) / shownBins(plot) * (bin - plot.bins.first))) + plot.left;
}

FftClick fftClickBin(const FftPlotGeometry &plot, int x)
{
    const double perBin = double(std::max(plot.width(), 1)) / shownBins(plot);
    // With 500 pixels for bins 0 to 256, x = 128 gives 100 / 1.953 = 51.2, so bin 51, drawn at 99
    // + 28 = 127.
    const int d = std::clamp(int(std::trunc((x - kPlotLeft) / perBin)), 0, shownBins(plot) - 1);
    return {plot.bins.first + d, int(std::trunc(perBin * d)) + kPlotLeft};
}

std::vector<int> fftCombTicks(const FftPlotGeometry &plot, double f)
{
    std::vector<int> ticks;
    // Written as a negation so that NaN is turned away too.
    if (!(f > 0.0))
        return ticks;
    const double s = plot.width() / frequencySpan(plot);
    // For 0 to 4000 Hz over 400 pixels, f = 1000 gives ticks at 128, 228 and 328; the harmonic at
    // fmax itself is left out.
    for (int k = 1; k * f < plot.fmax; ++k)
        ticks.push_back(roundOffset((k * f - plot.fmin) * s) + kPlotLeft);
    return ticks;
}

FftBand fftBandOf(const FftPlotGeometry &plot, FftRect r)
{
    // Sorting the corners first allows a drag in any direction. std::clamp needs the plot's own
    // edges in order.
    const int left = std::clamp(std::min(r.left, r.right), plot.left, plot.right);
    const int right = std::clamp(std::max(r.left, r.right), plot.left, plot.right);
    const int top = std::clamp(std::min(r.top, r.bottom), plot.top, plot.bottom);
    const int bottom = std::clamp(std::max(r.top, r.bottom), plot.top, plot.bottom);
    const double width = std::max(plot.width(), 1);
    const double height = std::max(plot.height(), 1);
    FftBand band;
    band.lowFrequency = (left - kPlotLeft) * frequencySpan(plot) / width + plot.fmin;
    band.highFrequency = (right - kPlotLeft) * frequencySpan(plot) / width + plot.fmin;
    band.lowLevel = plot.floor + (plot.bottom - bottom + kPlotTop) * levelRange(plot) / height;
    band.highLevel = plot.floor + (plot.bottom - top + kPlotTop) * levelRange(plot) / height;
    return band;
}

FftRect fftBandRect(const FftPlotGeometry &plot, const FftBand &band)
{
    // Inverts fftBandOf term by term, including the kPlotTop offset, so the two must change
    // together or a band is redrawn away from where it was dragged.
    const double s = plot.width() / frequencySpan(plot);
    const double v = plot.height() / levelRange(plot);
    FftRect r;
    r.left = roundOffset((band.lowFrequency - plot.fmin) * s) + kPlotLeft;
    r.right = roundOffset((band.highFrequency - plot.fmin) * s) + kPlotLeft;
    r.top = plot.bottom - roundOffset((band.highLevel - plot.floor) * v) + kPlotTop;
    r.bottom = plot.bottom - roundOffset((band.lowLevel - plot.floor) * v) + kPlotTop;
    return r;
}
