// The analysis program's profile: sections below Software\ORUX\OruxSon, the
// same key as the sound-file chooser's Software\Orux\OruxSon.
#include "ConfigHome.h"
#include "Profile.h"
#include "SettingsKey.h"

#include <climits>

using namespace orux::settings;

using Profile = ConfigHome;

TEST_F(Profile, MissingValuesGiveTheDefaultsAndReadingCreatesNothing)
{
    EXPECT_EQ(profileInt("Son", "Lfft", 1024), 1024);
    EXPECT_EQ(profileInt("Play", "DeviceID", -1), -1);
    EXPECT_EQ(profileString("General", "DataLogFile", "DataLog.txt"), "DataLog.txt");
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
}

TEST_F(Profile, ValuesRoundTrip)
{
    const struct {
        const char *entry;
        std::int32_t value;
    } numbers[] = {{"zero", 0}, {"DeviceID", -1}, {"min", INT32_MIN}, {"max", INT32_MAX}};
    for (const auto &number : numbers) {
        ASSERT_TRUE(writeProfileInt("Play", number.entry, number.value));
        EXPECT_EQ(profileInt("play", number.entry, 12345), number.value) << number.entry;
    }
    for (const std::string text : {"466.164", "", "C:\\Logs\\Data Log=1.txt\n", "\xC3\xBC%20"}) {
        ASSERT_TRUE(writeProfileString("General", "DataLogFile", text));
        EXPECT_EQ(profileString("GENERAL", "datalogfile", "x"), text);
    }
    // Fmin and Fmax are read as unsigned.
    ASSERT_TRUE(writeProfileInt("Fft", "Fmax", -8));
    EXPECT_EQ(static_cast<std::uint32_t>(profileInt("Fft", "Fmax", 8000)), 4294967288u);
}

TEST_F(Profile, AValueOfTheOtherKindGivesTheDefault)
{
    ASSERT_TRUE(writeProfileString("Rms", "Min", "0"));
    ASSERT_TRUE(writeProfileInt("Rms", "Auto", 1));
    EXPECT_EQ(profileInt("Rms", "Min", 7), 7);
    EXPECT_EQ(profileString("Rms", "Auto", "dflt"), "dflt");
}

TEST_F(Profile, CompanyKeySpellingsAreOneKey)
{
    const auto chooser = SettingsKey::open(Hive::CurrentUser, "Software\\Orux\\OruxSon", Access::ReadWrite,
                                           SettingsKey::Disposition::CreateIfMissing);
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(chooser->setValue("FOFilterIndex", std::uint32_t{3}));
    ASSERT_TRUE(writeProfileInt("Son", "Lfft", 512));

    EXPECT_EQ(entries(userFolder()), std::vector<std::string>{"Software.Orux.OruxSon.conf"});
    const auto son = SettingsKey::open(Hive::CurrentUser, "Software\\Orux\\OruxSon\\Son", Access::Read,
                                       SettingsKey::Disposition::OpenExisting);
    ASSERT_TRUE(son);
    EXPECT_EQ(son->value("Lfft"), SettingsValue(std::uint32_t{512}));
    EXPECT_EQ(chooser->value("FOFilterIndex"), SettingsValue(std::uint32_t{3}));
}
