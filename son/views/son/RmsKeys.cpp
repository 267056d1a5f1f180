/*
 * Finds the cursor index that a key leads to, giving 0 for an empty curve.
 */
#include "RmsKeys.h"

#include "toolkit/PeakSearch.h"

int rmsKeyIndex(RmsKey key, bool ctrl, const float *values, int count, int index)
{
    if (count <= 0)
        return 0;
    switch (key) {
    case RmsKey::End: return count - 1;
    case RmsKey::Home: return 0;
    case RmsKey::Left:
    case RmsKey::Right: {
        const int direction = key == RmsKey::Left ? -1 : 1;
        if (ctrl)
            return values ? sfNextPeak(values, count, index, direction) : index;
        // A step past either end is refused: with 5 values, Right at index 4 would give 5, so 4
        // stays.
        const int next = index + direction;
        return next >= 0 && next < count ? next : index;
    }
    default: return index;
    }
}
