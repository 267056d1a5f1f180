// The formats of "Save Picture" and the drawing of a window into the bytes
// of a PNG, SVG or PDF file at a chosen size. UI thread only.
#pragma once

#include "PictureDrawing.h"

#include <QByteArray>
#include <QSize>
#include <QString>

enum class PictureFormat { Bmp, Png, Svg, Pdf };

// The format that path's suffix names (any letter case); BMP for any other
// suffix or none.
PictureFormat pictureFormatOf(const QString &path);

// The file's bytes of the picture that draw makes over size logical pixels
// (size is also the PNG's pixels, the SVG's size and the PDF page's), with
// dpi logical pixels per inch, so that fonts keep their size on screen. Lines
// and text stay vectors in SVG and PDF. Empty when format is BMP or the
// picture cannot be allocated.
QByteArray drawnPicture(PictureFormat format, QSize size, int dpi, const PictureDrawing &draw);
