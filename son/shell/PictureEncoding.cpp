/*
 * Runs the caller's drawing on a PNG, SVG or PDF device and returns the finished file as bytes in
 * memory. pictureFormatOf chooses the format from the path, drawnPicture hands the work to one
 * encoder, and all three encoders draw through paint. An empty array stands for failure and also
 * for BMP, which this code does not draw.
 */
#include "PictureEncoding.h"

#include "resources/son/PictureTexts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

using namespace son_picture_text;

namespace {

constexpr double kInchesPerMetre = 1.0 / 0.0254;

bool paint(QPaintDevice &device, QSize size, const PictureDrawing &draw)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    draw(painter, size);
    // end() makes the SVG and PDF devices write out their document, so the bytes are complete only
    // after it.
    return painter.end();
}

QByteArray pngBytes(QSize size, int dpi, const PictureDrawing &draw)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // PNG stores its resolution per metre: 96 dpi give 3779.5, rounded to 3780. Set before
    // painting, as point-sized fonts scale by it.
    const int dotsPerMetre = int(std::lround(dpi * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    if (!paint(image, size, draw))
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray svgBytes(QSize size, int dpi, const PictureDrawing &draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(dpi);
    return paint(generator, size, draw) ? bytes : QByteArray();
}

// At 96 dpi, 960 by 480 pixels make a page of 10 by 5 inches.
QByteArray pdfBytes(QSize size, int dpi, const PictureDrawing &draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(dpi);
    // The page is the picture: one logical pixel is one device pixel of the
    // writer, and no margins.
    writer.setPageSize(QPageSize(QSizeF(size) / dpi, QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return paint(writer, size, draw) ? bytes : QByteArray();
}

} // namespace

PictureFormat pictureFormatOf(const QString &path)
{
    // Only the part after the last dot counts: "a.png.svg" is SVG.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QString::fromUtf8(kPngSuffix), Qt::CaseInsensitive) == 0)
        return PictureFormat::Png;
    if (suffix.compare(QString::fromUtf8(kSvgSuffix), Qt::CaseInsensitive) == 0)
        return PictureFormat::Svg;
    if (suffix.compare(QString::fromUtf8(kPdfSuffix), Qt::CaseInsensitive) == 0)
        return PictureFormat::Pdf;
    return PictureFormat::Bmp;
}

QByteArray drawnPicture(PictureFormat format, QSize size, int dpi, const PictureDrawing &draw)
{
    switch (format) {
    case PictureFormat::Png: return pngBytes(size, dpi, draw);
    case PictureFormat::Svg: return svgBytes(size, dpi, draw);
    case PictureFormat::Pdf: return pdfBytes(size, dpi, draw);
    case PictureFormat::Bmp: break;
    }
    return {};
}
