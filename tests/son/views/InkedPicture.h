// Looking at a rendered page or window picture: is anything dark inside a
// rectangle. Test helper.
#pragma once

#include <QImage>

#include <algorithm>

// True when a pixel of picture in x0 .. x1 - 1, y0 .. y1 - 1 (clipped to the
// picture) is darker than mid grey.
inline bool inked(const QImage &picture, int x0, int y0, int x1, int y1)
{
    for (int y = std::max(y0, 0); y < std::min(y1, picture.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, picture.width()); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                return true;
    return false;
}
