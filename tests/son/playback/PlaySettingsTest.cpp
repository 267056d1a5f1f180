/*
 * Checks that player settings start from defaults, are loaded from the profile on construction and
 * are written back by saveSettings or when the player is destroyed.
 */
#include "CSfPlay.h"
#include "ConfigHome.h"
#include "Profile.h"

#include <gtest/gtest.h>

namespace {

using orux::settings::profileInt;
using orux::settings::writeProfileInt;

using PlaySettings = ConfigHome;

TEST_F(PlaySettings, DefaultsThenStoredValuesAndSavedAtTheEnd)
{
    {
        CSfPlay player;
        const SfPlaySettings &s = player.settings();
        EXPECT_EQ(s.DeviceID, -1);
        EXPECT_EQ(s.BlockNumber, 4);
        EXPECT_EQ(s.BlockLength, 16384);
        EXPECT_EQ(s.DisplayRefresh, 50);
        EXPECT_EQ(s.PlayRatio, 100);
        EXPECT_EQ(s.EightBitSigned, 0);
        EXPECT_EQ(s.PlayWithCursor, 0);
    }
    EXPECT_EQ(profileInt("Play", "BlockLength", 0), 16384) << "the player saves when it goes";

    // Out-of-range values load as they are; the dialog is the one to judge.
    ASSERT_TRUE(writeProfileInt("Play", "BlockNumber", 40));
    ASSERT_TRUE(writeProfileInt("Play", "8BitSigned", 1));
    // Constructed after the writes above, since the profile is read at construction.
    CSfPlay player;
    EXPECT_EQ(player.settings().BlockNumber, 40);
    EXPECT_EQ(player.settings().EightBitSigned, 1);

    // A changed copy leaves the player alone until setSettings hands it over.
    SfPlaySettings changed = player.settings();
    changed.DeviceID = 1;
    changed.PlayWithCursor = 1;
    player.setSettings(changed);
    ASSERT_TRUE(player.saveSettings());
    // Section and key names are found whatever their case.
    EXPECT_EQ(profileInt("PLAY", "deviceid", -1), 1);
    EXPECT_EQ(profileInt("Play", "PlayWithCursor", 0), 1);
}

} // namespace
