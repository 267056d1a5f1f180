#include "SonagramImage.h"

QImage sonagramImage(const std::uint8_t *indices, int width, int height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    if (image.isNull())
        return image;
    for (int r = 0; r < height; ++r) {
        const std::uint8_t *row = indices + std::size_t(r) * std::size_t(width);
        uchar *pixels = image.scanLine(r);
        for (int c = 0; c < width; ++c)
            pixels[c] = uchar(255 - row[c]);
    }
    return image;
}
