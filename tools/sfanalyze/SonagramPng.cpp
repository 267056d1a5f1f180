/*
 * Draws a sonagram with its axes into an image and stores it as a PNG. pictureApplication() comes
 * first, and the object it returns must outlive the drawing.
 */
#include "SonagramPng.h"

#include "AnalyzeOutput.h"
#include "SonagramImage.h"
#include "SonagramPicture.h"
#include "resources/son/SonTexts.h"

#include <QBuffer>
#include <QByteArray>

std::unique_ptr<QGuiApplication> pictureApplication()
{
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "sfanalyze";
    static char *argv[] = {name, nullptr};
    // Must be set before the application is constructed, which is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's start-up notes (no runtime folder, ...) are no news to a
    // script, whose standard error carries only sfanalyze's own lines.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

bool writeSonagramPng(const std::string &path, const SfSonagram &son, const SfAnalysisRegion &region, double sr,
                      ColourMap map)
{
    using son_sonagram::kHzPerKhz;
    const QImage cells = sonagramImage(son.indices.get(), son.width, son.height, map);
    // Frame numbers over the rate give seconds: frame 88200 at 44100 Hz is 2 s.
    const SonagramAxes axes{static_cast<double>(region.start) / sr, static_cast<double>(region.end) / sr,
                            son.params.Fmin / kHzPerKhz, son.params.Fmax / kHzPerKhz};
    const QImage picture = sonagramPicture(cells, axes);
    QByteArray png;
    QBuffer buffer(&png);
    // Encoding into memory first means that a picture that fails to encode never reaches
    // replaceFile(), and path stays as it was.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return false;
    return replaceFile(path, [&png](std::FILE *file) {
        return std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), file) ==
               static_cast<std::size_t>(png.size());
    });
}
