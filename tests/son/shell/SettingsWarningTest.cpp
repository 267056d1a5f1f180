// What the program says at start about a settings file it cannot use as it
// stands: told in the main window before any work, the old file kept aside
// whenever something is dropped, and the values reset named.
#include "CSfParam.h"
#include "Profile.h"
#include "ShellFixture.h"
#include "resources/son/ParamProfile.h"

#include <QCoreApplication>

#include <filesystem>
#include <fstream>

namespace {

using ShellSettingsWarning = ShellFixture;

constexpr const char *kProfileFile = "Software.Orux.OruxSon.conf";

std::string textOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// A file cut short, or one whose single value cannot be read: the warning
// comes with the main window, names the kept copy (and the values reset),
// and the copy holds the file as it was.
TEST_F(ShellSettingsWarning, ADamagedFileIsToldAtStartAndKeptAside)
{
    const struct {
        const char *what;
        std::string text;
        std::vector<std::string> told; // besides the kept copy's name
    } cases[] = {
        {"unreadable value",
         "# Orux settings 1\n[Software\\Orux\\OruxSon\\Son]\nLfft=int:5l2\nRange=int:60\n# end\n",
         {"Son\\Lfft", "reset them to their defaults"}},
        {"cut short", "# Orux settings 1\n[Software\\Orux\\OruxSon\\Son]\nRange=int:60\n", {"could not read"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(userFolder());
        std::ofstream(userFolder() / kProfileFile) << c.text;

        ASSERT_TRUE(start());
        QCoreApplication::processEvents(); // the main window is up
        const std::vector<std::string> shown = shownTexts();
        ASSERT_EQ(shown.size(), 1u) << "told with the main window, before any work";
        EXPECT_NE(shown[0].find(userFolder().string() + "/" + kProfileFile + ".damaged-"), std::string::npos)
            << shown[0];
        for (const std::string &part : c.told)
            EXPECT_NE(shown[0].find(part), std::string::npos) << shown[0];
        EXPECT_EQ(orux::settings::profileInt("Son", "Range", 0), 60) << "what could be read is kept";

        int kept = 0;
        for (const auto &entry : std::filesystem::directory_iterator(userFolder())) {
            if (entry.path().filename().string().starts_with(std::string(kProfileFile) + ".damaged-")) {
                ++kept;
                EXPECT_EQ(textOf(entry.path()), c.text);
            }
        }
        EXPECT_EQ(kept, 1);
        stop();
        EXPECT_EQ(shownTexts().size(), 1u) << "nothing more when closing";
        std::filesystem::remove_all(userFolder());
        messages->shown.clear();
    }
}

// Numbers the parameter sheet never stores give the defaults and one
// message naming each of them; numbers within the limits stay.
TEST_F(ShellSettingsWarning, AnalysisSettingsOutsideTheSheetsLimitsTakeTheirDefaults)
{
    using namespace orux::settings;
    for (const auto &[name, value] : {std::pair{"Lfft", 0}, {"Shift", 0}, {"Lwdw", -7}, {"Fmax", -100}, {"Range", 0}})
        ASSERT_TRUE(writeProfileInt("Son", name, value));
    ASSERT_TRUE(writeProfileInt("Fft", "Lfft", 100));
    ASSERT_TRUE(writeProfileInt("Fft", "Range", 40));

    ASSERT_TRUE(start());
    QCoreApplication::processEvents();
    const std::vector<std::string> shown = shownTexts();
    ASSERT_EQ(shown.size(), 1u);
    for (const char *reset : {"Son\\Lfft=0", "Son\\Lwdw=-7", "Son\\Shift=0", "Son\\Range=0", "Son\\Fmax=-100",
                              "Fft\\Lfft=100"})
        EXPECT_NE(shown[0].find(reset), std::string::npos) << reset << " in " << shown[0];
    EXPECT_EQ(shown[0].find("Fft\\Range"), std::string::npos) << shown[0];

    const SfSpecParams &son = app->params().sonagramRecord();
    EXPECT_EQ(son.Lfft, son_param::kSonDefaults.Lfft);
    EXPECT_EQ(son.Lwdw, son_param::kSonDefaults.Lwdw);
    EXPECT_EQ(son.Shift, son_param::kSonDefaults.Shift);
    EXPECT_EQ(son.Range, son_param::kSonDefaults.Range);
    EXPECT_EQ(son.Fmax, float(son_param::kSonDefaults.Fmax));
    EXPECT_EQ(app->params().spectrumRecord().Lfft, son_param::kFftDefaults.Lfft);
    EXPECT_EQ(app->params().spectrumRecord().Range, 40);
}
