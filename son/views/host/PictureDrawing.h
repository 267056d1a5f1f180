// How a window draws its picture for a file: the same drawing as its paint
// event, over size logical pixels on painter (an image, an SVG or a PDF
// page). UI thread only.
#pragma once

#include <QSize>

#include <functional>

class QPainter;

using PictureDrawing = std::function<void(QPainter &painter, QSize size)>;
