// Device-independent bitmap files: a 14-byte file header, a 40-byte
// information header, a colour table of 2^bits entries for 8 bits or fewer,
// then the rows bottom-up, each padded to 4 bytes. Any thread.
#pragma once

#include <QByteArray>
#include <QImage>

// Sizes of the two headers, bytes.
inline constexpr int kBmpFileHeaderSize = 14;
inline constexpr int kBmpInfoHeaderSize = 40;

// The file's bytes of image at bits per pixel (8, 24 or 32; 8 writes the
// 256 greys or the image's own colour table). Empty for a null image or
// another depth.
QByteArray encodeBmp(const QImage &image, int bits);
