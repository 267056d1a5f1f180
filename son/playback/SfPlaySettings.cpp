/*
 * Moves the settings between the struct and profile integers, one key per field and the same keys
 * both ways, with no range check in either direction.
 */
#include "SfPlaySettings.h"

#include "Profile.h"
#include "resources/son/PlayProfile.h"

using namespace son_play;
using orux::settings::profileInt;
using orux::settings::writeProfileInt;

SfPlaySettings loadPlaySettings()
{
    SfPlaySettings settings;
    // Each field is assigned here, so the default passed with the key decides, not the struct's
    // initialiser.
    settings.DeviceID = profileInt(kSectionPlay, kDeviceId, kDefaultDeviceId);
    settings.BlockNumber = profileInt(kSectionPlay, kBlockNumber, kDefaultBlockNumber);
    settings.BlockLength = profileInt(kSectionPlay, kBlockLength, kDefaultBlockLength);
    settings.DisplayRefresh = profileInt(kSectionPlay, kDisplayRefresh, kDefaultDisplayRefresh);
    settings.PlayRatio = profileInt(kSectionPlay, kPlayRatio, kDefaultPlayRatio);
    settings.EightBitSigned = profileInt(kSectionPlay, kEightBitSigned, kDefaultEightBitSigned);
    settings.PlayWithCursor = profileInt(kSectionPlay, kPlayWithCursor, kDefaultPlayWithCursor);
    return settings;
}

bool savePlaySettings(const SfPlaySettings &settings)
{
    bool ok = writeProfileInt(kSectionPlay, kDeviceId, settings.DeviceID);
    // The write stands left of && so it runs even after an earlier failure. If only this one
    // fails, ok turns false, the five later values are still written and the result stays false.
    ok = writeProfileInt(kSectionPlay, kBlockNumber, settings.BlockNumber) && ok;
    ok = writeProfileInt(kSectionPlay, kBlockLength, settings.BlockLength) && ok;
    ok = writeProfileInt(kSectionPlay, kDisplayRefresh, settings.DisplayRefresh) && ok;
    ok = writeProfileInt(kSectionPlay, kPlayRatio, settings.PlayRatio) && ok;
    ok = writeProfileInt(kSectionPlay, kEightBitSigned, settings.EightBitSigned) && ok;
    ok = writeProfileInt(kSectionPlay, kPlayWithCursor, settings.PlayWithCursor) && ok;
    return ok;
}
