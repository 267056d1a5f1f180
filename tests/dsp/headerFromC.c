/* Compiled as C: the header must be valid C and its record the same size
 * and layout as in C++. */
#include "OruxDsp.h"

#include "headerFromC.h"

size_t sfHeaderSizeInC(void)
{
    return sizeof(SfHeader);
}

size_t sfHeaderEndOffsetInC(void)
{
    return offsetof(SfHeader, end);
}

int gridFromC(void)
{
    float first = 0;
    float step = 0;
    return grid(0.0f, 1000.0f, 10, &first, &step);
}
