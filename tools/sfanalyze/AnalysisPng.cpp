/*
 * Renders sonagram and spectrum results as PNG files. Each writer builds an image from its result
 * and hands it to writePng, which encodes it in memory before replaceFile is called, so a failed
 * encoding leaves the path alone. pictureApplication supplies the QGuiApplication that Qt needs
 * for font work; the caller owns it and has to keep it alive while pictures are drawn.
 */
#include "AnalysisPng.h"

#include "AnalyzeOutput.h"
#include "LevelWindow.h"
#include "SonagramImage.h"
#include "SonagramPicture.h"
#include "FftPicture.h"
#include "resources/son/SonTexts.h"

#include <QBuffer>
#include <QByteArray>

namespace {

bool writePng(const std::string &path, const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return false;
    return replaceFile(path, [&png](std::FILE *file) {
        return std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), file) ==
               static_cast<std::size_t>(png.size());
    });
}

QSize qtSize(std::optional<PictureSize> size)
{
    // No size becomes a default QSize, which Qt counts as invalid, not as zero by zero.
    return size ? QSize(size->width, size->height) : QSize();
}

} // namespace

std::unique_ptr<QGuiApplication> pictureApplication()
{
    // QGuiApplication keeps referring to argc and argv after construction, so they are static to
    // outlive it.
    static int argc = 1;
    static char name[] = "sfanalyze";
    static char *argv[] = {name, nullptr};
    // Has to be set before the construction below, where Qt chooses its platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's start-up notes (no runtime folder, ...) are no news to a
    // script, whose standard error carries only sfanalyze's own lines.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    // Only the construction is silenced; later Qt messages reach the previous handler again.
    qInstallMessageHandler(previous);
    return application;
}

bool writeSonagramPng(const std::string &path, const SfSonagram &son, const SfAnalysisRegion &region, double sr,
                      ColourMap map, std::optional<PictureSize> size)
{
    using son_sonagram::kHzPerKhz;
    const QImage cells = sonagramImage(son.indices.get(), son.width, son.height, map);
    // Frames become seconds and hertz become kilohertz: a region starting at frame 22050 with sr
    // 44100 begins at 0.5.
    const SonagramAxes axes{static_cast<double>(region.start) / sr, static_cast<double>(region.end) / sr,
                            son.params.Fmin / kHzPerKhz, son.params.Fmax / kHzPerKhz};
    return writePng(path, sonagramPicture(cells, axes, qtSize(size)));
}

bool writeSpectrumPng(const std::string &path, const SfSpectrumResult &spectrum, int sr,
                      std::optional<PictureSize> size)
{
    if (spectrum.params.Lfft < 2 || sr < 1)
        return false;
    // The whole band in the curve's own level window, as the window's Auto
    // scales show it; the result's settings stay as the table printed them.
    SfSpecParams shown = spectrum.params;
    SpectrumPlot plot;
    // The plot borrows both curves by raw pointer, so spectrum must outlive it.
    plot.spectrum = spectrum.spectrum.get();
    plot.smoothed = spectrum.smoothed.get();
    // Called before fmin and fmax are taken from shown, so that they follow the band it works out.
    plot.bins = sfShownBins(shown, sr, true);
    plot.fmin = shown.Fmin;
    plot.fmax = shown.Fmax;
    plot.levels = sfLevelWindow(spectrum.spectrum.get(), plot.bins, true, shown);
    return writePng(path, spectrumPicture(plot, qtSize(size.value_or(kDefaultSpectrumPicture))));
}
