/*
 * Builds an indexed image whose colours can be exchanged through its table without touching the
 * pixels.
 */
#include "SonagramImage.h"

#include <cstring>

QImage sonagramImage(const std::uint8_t *indices, int width, int height, ColourMap map)
{
    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    // Copied row by row because QImage pads each row to a multiple of 4 bytes: a width of 10 takes
    // 12, and one single copy would skew the picture.
    for (int r = 0; r < height; ++r)
        std::memcpy(image.scanLine(r), indices + std::size_t(r) * std::size_t(width), std::size_t(width));
    recolourSonagram(image, map);
    return image;
}

void recolourSonagram(QImage &image, ColourMap map)
{
    if (image.isNull())
        return;
    QList<QRgb> colours;
    colours.reserve(256);
    for (const ColourRgb &c : colourMapTable(map))
        colours.append(qRgb(c.r, c.g, c.b));
    image.setColorTable(colours);
}
