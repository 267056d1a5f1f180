/*
 * Places the frame by integer arithmetic, treating a square page as landscape.
 */
#include "PrintFrame.h"

PrintFrame printFrame(int pageWidth, int pageHeight, int resolution)
{
    const int r = resolution;
    PrintFrame frame{r, r * 3 / 2, pageWidth - r, pageHeight - r};
    if (pageWidth >= pageHeight) {
        frame.top -= r / 2;
        frame.bottom -= r / 2;
    } else {
        // Width 2480 at 300 per inch gives 1410.
        frame.bottom = (3 * (pageWidth - r) - 3 * r) / 4;
    }
    return frame;
}
