// The analysis program's profile: sections below Software\ORUX\OruxSon, the
// same key as the sound-file chooser's Software\Orux\OruxSon.
#include "ConfigHome.h"
#include "Profile.h"
#include "SetAside.h"
#include "SettingsKey.h"

#include <climits>

using namespace orux::settings;

using Profile = ConfigHome;

TEST_F(Profile, MissingValuesGiveTheDefaultsAndReadingCreatesNothing)
{
    // The defaults include -1 to show that a negative one comes back unchanged.
    EXPECT_EQ(profileInt("Son", "Lfft", 1024), 1024);
    EXPECT_EQ(profileInt("Play", "DeviceID", -1), -1);
    EXPECT_EQ(profileString("General", "DataLogFile", "DataLog.txt"), "DataLog.txt");
    // Not even the folder may appear from reading alone.
    EXPECT_FALSE(std::filesystem::exists(userFolder()));
}

TEST_F(Profile, ValuesRoundTrip)
{
    // Both ends of the signed range are included, as is -1, which must be told apart from a
    // missing value.
    const struct {
        const char *entry;
        std::int32_t value;
    } numbers[] = {{"zero", 0}, {"DeviceID", -1}, {"min", INT32_MIN}, {"max", INT32_MAX}};
    for (const auto &number : numbers) {
        ASSERT_TRUE(writeProfileInt("Play", number.entry, number.value));
        // Read with the section in lower case, so names are matched without regard to case. The
        // default 12345 is none of the stored numbers, so falling back to it would fail.
        EXPECT_EQ(profileInt("play", number.entry, 12345), number.value) << number.entry;
    }
    // Each text overwrites the one before. The empty text must come back as a stored value and not
    // as the default "x", and the literal %20 must not be decoded into a space.
    for (const std::string text : {"466.164", "", "C:\\Logs\\Data Log=1.txt\n", "\xC3\xBC%20"}) {
        ASSERT_TRUE(writeProfileString("General", "DataLogFile", text));
        EXPECT_EQ(profileString("GENERAL", "datalogfile", "x"), text);
    }
    // Fmin and Fmax are read as unsigned.
    ASSERT_TRUE(writeProfileInt("Fft", "Fmax", -8));
    // -8 is kept as the same 32 bits, which read as unsigned give 4294967296 - 8 = 4294967288.
    EXPECT_EQ(static_cast<std::uint32_t>(profileInt("Fft", "Fmax", 8000)), 4294967288u);
}

TEST_F(Profile, AValueOfTheOtherKindGivesTheDefault)
{
    // No conversion takes place: the text "0" doesn't count as a number, nor the number 1 as a
    // text.
    ASSERT_TRUE(writeProfileString("Rms", "Min", "0"));
    ASSERT_TRUE(writeProfileInt("Rms", "Auto", 1));
    EXPECT_EQ(profileInt("Rms", "Min", 7), 7);
    EXPECT_EQ(profileString("Rms", "Auto", "dflt"), "dflt");
}

TEST_F(Profile, CompanyKeySpellingsAreOneKey)
{
    // Opened with the chooser's spelling, Orux, while the profile functions take only a section
    // and an entry and use their own key.
    const auto chooser = SettingsKey::open(Hive::CurrentUser, "Software\\Orux\\OruxSon", Access::ReadWrite,
                                           SettingsKey::Disposition::CreateIfMissing);
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(chooser->setValue("FOFilterIndex", std::uint32_t{3}));
    ASSERT_TRUE(writeProfileInt("Son", "Lfft", 512));

    // One file shows that both spellings reached the same key; two files would mean that each
    // program had its own settings.
    EXPECT_EQ(entries(userFolder()), std::vector<std::string>{"Software.Orux.OruxSon.conf"});
    const auto son = SettingsKey::open(Hive::CurrentUser, "Software\\Orux\\OruxSon\\Son", Access::Read,
                                       SettingsKey::Disposition::OpenExisting);
    ASSERT_TRUE(son);
    // The profile's section Son is a subkey, and the value is visible through the settings
    // interface as well.
    EXPECT_EQ(son->value("Lfft"), SettingsValue(std::uint32_t{512}));
    EXPECT_EQ(chooser->value("FOFilterIndex"), SettingsValue(std::uint32_t{3}));
}

// A profile cut short (a hand edit, a full disk): the next write, as opening
// a sound file makes one, keeps what could be read and the old file beside.
TEST_F(Profile, ADamagedProfileKeepsItsReadableValuesAndTheOldFile)
{
    ASSERT_TRUE(writeProfileInt("Son", "Lfft", 2048));
    ASSERT_TRUE(writeProfileString("General", "DataLogFile", "/home/me/log.txt"));
    ASSERT_TRUE(writeProfileInt("Play", "PlayRatio", 50));
    // All three sections share one file, so damaging it puts each of them at risk.
    ASSERT_EQ(entries(userFolder()).size(), 1u);
    const std::filesystem::path file = userFolder() / entries(userFolder())[0];
    const std::string text = readFile(file);
    // Cut inside the last section's value ("Son"): the sections before it are whole.
    const std::size_t cut = text.find("Lfft=int:20");
    ASSERT_NE(cut, std::string::npos);
    // The search text has 11 characters, so the file now ends in "Lfft=int:20". That looks like a
    // complete number but is only the start of 2048.
    const std::string damaged = text.substr(0, cut + 11);
    writeFile(file, damaged);

    std::vector<std::filesystem::path> reported;
    // The callback refers to a local vector, so it is removed again before the test ends.
    setSetAsideReport([&reported](const std::filesystem::path &keptAs) { reported.push_back(keptAs); });
    // Values before the cut can be read even before any write has repaired the file.
    EXPECT_EQ(profileInt("Play", "PlayRatio", 100), 50);
    ASSERT_TRUE(writeProfileString("Recent File List", "File1", "/home/me/a.wav"));
    setSetAsideReport({});

    // The read and the write together lead to a single report, and the file it names holds the
    // damaged bytes exactly.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(readFile(reported[0]), damaged);
    // The truncated number gives the default 1024, not 20. The whole sections survive the rewrite
    // next to the new entry.
    EXPECT_EQ(profileInt("Son", "Lfft", 1024), 1024);
    EXPECT_EQ(profileString("General", "DataLogFile", ""), "/home/me/log.txt");
    EXPECT_EQ(profileInt("Play", "PlayRatio", 100), 50);
    EXPECT_EQ(profileString("Recent File List", "File1", ""), "/home/me/a.wav");
}
