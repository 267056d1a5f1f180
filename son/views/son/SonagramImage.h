// The sonagram pane's picture made from the computation's grey indices.
#pragma once

#include <QImage>

#include <cstdint>

// A width x height grey image of indices (height rows of width bytes, row 0
// at the top; caller-owned), each pixel 255 - index: white silence, black
// the loudest. A null image when it cannot be allocated; indices are then
// not read and the view draws nothing into its white plot. Any thread.
QImage sonagramImage(const std::uint8_t *indices, int width, int height);
