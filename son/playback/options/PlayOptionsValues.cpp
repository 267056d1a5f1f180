/*
 * Translates between the player's stored settings and the dialog's list positions, in both
 * directions. A stored number without a list entry becomes -1 on the way in, and -1 leaves the
 * setting alone on the way out, so confirming the dialog does not overwrite a value it could not
 * show.
 */
#include "PlayOptionsValues.h"

#include "resources/son/PlayOptionsTexts.h"

#include <limits>

using namespace son_play_options;

namespace {

// n when length is 2^n with n among the offered powers, else -1.
std::int32_t blockLengthIndexOf(std::int32_t length)
{
    // With 12 as the first power, 8192 = 2^13 gives index 1, while 5000 matches no power and gives
    // -1.
    for (int power = kFirstBlockLengthPower; power <= kLastBlockLengthPower; ++power)
        if (length == std::int32_t{1} << power)
            return power - kFirstBlockLengthPower;
    return -1;
}

} // namespace

PlayOptionsValues playOptionsValuesOf(const SfPlaySettings &settings)
{
    PlayOptionsValues values;
    // A damaged profile may hold any number; it must not overflow here.
    values.deviceIndex = settings.DeviceID >= -1 && settings.DeviceID < std::numeric_limits<std::int32_t>::max()
                             ? settings.DeviceID + 1
                             : -1;
    values.blockLengthIndex = blockLengthIndexOf(settings.BlockLength);
    // With 2 as the fewest blocks, a stored 5 becomes index 3.
    values.blockCountIndex = settings.BlockNumber >= kFewestBlocks && settings.BlockNumber <= kMostBlocks
                                 ? settings.BlockNumber - kFewestBlocks
                                 : -1;
    values.refresh = settings.DisplayRefresh;
    values.ratio = settings.PlayRatio;
    values.playWithCursor = settings.PlayWithCursor != 0;
    values.convert = settings.EightBitSigned != 0;
    return values;
}

// Refresh and ratio are written without a range check here; the dialog's accept() is where edited
// numbers are checked.
void applyPlayOptionsValues(const PlayOptionsValues &values, SfPlaySettings &settings)
{
    // Index 0 writes DeviceID -1, the default device; index 3 writes device 2.
    if (values.deviceIndex >= 0)
        settings.DeviceID = values.deviceIndex - 1;
    if (values.blockLengthIndex >= 0)
        settings.BlockLength = std::int32_t{1} << (values.blockLengthIndex + kFirstBlockLengthPower);
    if (values.blockCountIndex >= 0)
        settings.BlockNumber = values.blockCountIndex + kFewestBlocks;
    settings.DisplayRefresh = values.refresh;
    settings.PlayRatio = values.ratio;
    settings.PlayWithCursor = values.playWithCursor ? 1 : 0;
    settings.EightBitSigned = values.convert ? 1 : 0;
}
