// The sonagram pane's picture made from the computation's grey indices.
#pragma once

#include "ColourMap.h"

#include <QImage>

#include <cstdint>

// A width x height picture of indices (height rows of width bytes, row 0 at
// the top; caller-owned): an 8-bit image holding the indices with map's
// colours as its table (grey: 255 - index, white silence, black the
// loudest). A null image when it cannot be allocated; indices are then not
// read and the view draws nothing into its white plot. Any thread.
QImage sonagramImage(const std::uint8_t *indices, int width, int height, ColourMap map);

// Shows image (made by sonagramImage) in map's colours; a null image stays null.
void recolourSonagram(QImage &image, ColourMap map);
