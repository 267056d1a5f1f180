/*
 * Reduces a band of an image to the columns or rows that hold ink: each line is tested pixel by
 * pixel, and the inked positions are merged into runs.
 */
#include "ImageInk.h"

namespace {

// Needs ascending positions. With gap 3, 10 and 12 join, but 10 and 13 stay apart.
std::vector<InkRun> mergeRuns(const std::vector<int> &inked, int gap)
{
    std::vector<InkRun> runs;
    for (const int i : inked) {
        if (!runs.empty() && i - runs.back().last < gap)
            runs.back().last = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

// Both corners are inclusive, matching QRect's right() and bottom(). A pixel differing at all from
// the background counts, even a faint antialiased one.
bool hasInk(const QImage &image, int x0, int y0, int x1, int y1, QRgb background)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

} // namespace

std::vector<InkRun> inkRunsAlongX(const QImage &image, const QRect &band, QRgb background, int gap)
{
    std::vector<int> inked;
    for (int x = band.left(); x <= band.right(); ++x)
        if (hasInk(image, x, band.top(), x, band.bottom(), background))
            inked.push_back(x);
    return mergeRuns(inked, gap);
}

std::vector<InkRun> inkRunsAlongY(const QImage &image, const QRect &band, QRgb background, int gap)
{
    std::vector<int> inked;
    for (int y = band.top(); y <= band.bottom(); ++y)
        if (hasInk(image, band.left(), y, band.right(), y, background))
            inked.push_back(y);
    return mergeRuns(inked, gap);
}
