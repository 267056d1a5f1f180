// The play-options dialog as a user meets it through the "&Play" command:
// the device list from the sound system, list choices and the number
// checks with real key and mouse events, and what lands in the player's
// settings and the profile's "Play" section.
#include "CSfPlay.h"
#include "CSfPlayOptionsDialog.h"
#include "ConfigHome.h"
#include "DialogDriver.h"
#include "Profile.h"
#include "RunPlayOptions.h"
#include "platform/audio/DefaultBackend.h"
#include "platform/audio/SimBackend.h"
#include "resources/son/PlayOptionsTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

using orux::settings::profileInt;
using orux::settings::writeProfileInt;
namespace id = son_play_options;

namespace {

// Each test runs against a simulated sound system that replaces the default one for its duration.
// The player is not made in SetUp but in runOptions, so a test can first change the device list or
// write profile values.
class PlayOptionsTest : public ConfigHome {
protected:
    void SetUp() override
    {
        ConfigHome::SetUp();
        m_savedBackend = orux::audio::setDefaultBackend(&backend);
        // The default flag is on the second card on purpose: the default entry and the first real
        // device then carry different names, so a mix-up between them shows.
        backend.setDevices(orux::audio::AudioDirection::Output,
                           {{"Card A", 2, false}, {"Card B", 2, true}});
    }

    void TearDown() override
    {
        // The player goes first, while the simulated backend is still installed. The old backend
        // must be back before the fixture ends, because the default otherwise points at a
        // destroyed member.
        player.reset();
        orux::audio::setDefaultBackend(m_savedBackend);
        ConfigHome::TearDown();
    }

    // Opens the dialog on a player made now; drive works it.
    bool runOptions(std::function<void(CSfPlayOptionsDialog *)> drive)
    {
        // Every call replaces the player of the call before. It lives on after the dialog closes,
        // so tests can read its settings.
        player = std::make_unique<CSfPlay>();
        // The driver has to be in place before the dialog opens, since runPlayOptions returns only
        // once the driver has closed it.
        whenModal<CSfPlayOptionsDialog>(std::move(drive));
        return runPlayOptions(nullptr, *player);
    }

    static QStringList listTexts(const QComboBox *list)
    {
        QStringList texts;
        for (int k = 0; k < list->count(); ++k)
            texts << list->itemText(k);
        return texts;
    }

    static void pressKeys(QComboBox *list, Qt::Key key, int times)
    {
        list->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < times; ++k)
            QTest::keyClick(list, key);
    }

    // Declared before the player, so it is destroyed after it.
    orux::audio::SimBackend backend;
    std::unique_ptr<CSfPlay> player;
    MessageLog messages;

private:
    orux::audio::AudioBackend *m_savedBackend = nullptr;
};

TEST_F(PlayOptionsTest, TheSecondOfTwoCardsIsTheThirdEntryAndStoresDeviceOne)
{
    ASSERT_TRUE(runOptions([](CSfPlayOptionsDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Playoptions");
        auto *devices = control<QComboBox>(dialog, id::kDevices);
        EXPECT_EQ(listTexts(devices), QStringList({"Card B", "Card A", "Card B"})) << "the default device first";
        EXPECT_EQ(devices->currentIndex(), 0) << "DeviceID -1";
        // Entry 0 stands for the default device and is stored as -1, so real devices are shifted
        // by one. Two presses go from entry 0 to entry 2, which is device 1. Entry 0 also reads
        // "Card B", so only the stored number tells them apart.
        pressKeys(devices, Qt::Key_Down, 2);
        click(buttonNamed(dialog, "OK"));
    }));
    // The fallback -5 is no value the dialog stores here, so a missing key fails the test instead
    // of passing as a default.
    EXPECT_EQ(profileInt("Play", "DeviceID", -5), 1);
    EXPECT_EQ(player->settings().DeviceID, 1);
}

TEST_F(PlayOptionsTest, ListChoicesStoreBlockLengthAndCount)
{
    ASSERT_TRUE(runOptions([](CSfPlayOptionsDialog *dialog) {
        auto *length = control<QComboBox>(dialog, id::kBlockLength);
        auto *count = control<QComboBox>(dialog, id::kBlockCount);
        // Doubling from 4096 reaches 1048576 after eight steps, which makes nine entries.
        EXPECT_EQ(length->count(), 9) << "4096 ... 1048576";
        EXPECT_EQ(length->currentText(), "16384");
        EXPECT_EQ(listTexts(count).front(), "2");
        EXPECT_EQ(count->currentText(), "4");
        // Two entries down: 16384, 32768, 65536.
        pressKeys(length, Qt::Key_Down, 2);
        EXPECT_EQ(length->currentText(), "65536");
        pressKeys(count, Qt::Key_End, 1);
        EXPECT_EQ(count->currentText(), "16");
        click(buttonNamed(dialog, "OK"));
    }));
    EXPECT_EQ(profileInt("Play", "BlockLength", 0), 65536);
    EXPECT_EQ(profileInt("Play", "BlockNumber", 0), 16);
}

struct RefreshCase {
    const char *typed;
    const char *message;
};

TEST_F(PlayOptionsTest, ARefreshOutsideOneToThousandKeepsTheDialogOpen)
{
    // 0 and 1001 lie just outside the range. Empty text holds no number at all and gets its own
    // message.
    const RefreshCase cases[] = {
        {"0", "Please enter an integer between 1 and 1000."},
        {"1001", "Please enter an integer between 1 and 1000."},
        {"", "Please enter an integer."},
    };
    for (const RefreshCase &row : cases) {
        SCOPED_TRACE(row.typed);
        // The log belongs to the fixture and outlives a pass, so without this the count of one
        // below would fail from the second row on.
        messages.shown.clear();
        ASSERT_TRUE(runOptions([&row](CSfPlayOptionsDialog *dialog) {
            auto *refresh = control<QLineEdit>(dialog, id::kRefresh);
            EXPECT_FALSE(control<QLineEdit>(dialog, id::kRatio)->isEnabled());
            typeInto(refresh, row.typed);
            click(buttonNamed(dialog, "OK"));
            // The refused OK must leave the dialog open with the focus back in the faulty field.
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), refresh);
            // The upper limit itself is valid. This second OK also ends the modal run, which could
            // not return otherwise.
            typeInto(refresh, "1000");
            click(buttonNamed(dialog, "OK"));
        }));
        // Two clicks on OK but one message: the second was accepted silently.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, row.message);
        EXPECT_EQ(messages.shown[0].icon, orux::MessageIcon::Warning);
        EXPECT_EQ(profileInt("Play", "DisplayRefresh", 0), 1000);
        EXPECT_EQ(profileInt("Play", "PlayRatio", 0), 100) << "the fixed ratio is kept";
    }
}

TEST_F(PlayOptionsTest, LettersCannotBeTypedIntoTheRefresh)
{
    ASSERT_TRUE(runOptions([](CSfPlayOptionsDialog *dialog) {
        auto *refresh = control<QLineEdit>(dialog, id::kRefresh);
        typeInto(refresh, "2x5");
        // Only the refused key is dropped; the digits around it still arrive.
        EXPECT_EQ(refresh->text(), "25");
        click(buttonNamed(dialog, "OK"));
    }));
    EXPECT_EQ(player->settings().DisplayRefresh, 25);
}

TEST_F(PlayOptionsTest, WithoutDevicesTheListSaysSo)
{
    backend.setDevices(orux::audio::AudioDirection::Output, {});
    ASSERT_TRUE(runOptions([](CSfPlayOptionsDialog *dialog) {
        auto *devices = control<QComboBox>(dialog, id::kDevices);
        EXPECT_EQ(listTexts(devices), QStringList({"no device driver installed"}));
        EXPECT_EQ(devices->currentIndex(), 0);
        click(buttonNamed(dialog, "OK"));
    }));
    // The placeholder is entry 0, so it stores -1 like the default device. The fallback 0 shows
    // that the key was really written.
    EXPECT_EQ(profileInt("Play", "DeviceID", 0), -1);
}

// A stored value that no list entry shows is kept by OK, not replaced.
TEST_F(PlayOptionsTest, SettingsWithoutListEntryAreKept)
{
    // Written before the player is made. 5000 falls between two list lengths, 40 is above the
    // largest count of 16, and device 7 does not exist among two cards.
    writeProfileInt("Play", "BlockLength", 5000);
    writeProfileInt("Play", "BlockNumber", 40);
    writeProfileInt("Play", "DeviceID", 7);
    ASSERT_TRUE(runOptions([](CSfPlayOptionsDialog *dialog) {
        EXPECT_EQ(control<QComboBox>(dialog, id::kBlockLength)->currentIndex(), -1);
        EXPECT_EQ(control<QComboBox>(dialog, id::kBlockCount)->currentIndex(), -1);
        EXPECT_EQ(control<QComboBox>(dialog, id::kDevices)->currentIndex(), -1);
        // A real change proves that OK saved the settings, so the old values below were kept and
        // not merely left unwritten.
        click(control<QAbstractButton>(dialog, id::kPlayWithCursor));
        click(buttonNamed(dialog, "OK"));
    }));
    EXPECT_EQ(profileInt("Play", "BlockLength", 0), 5000);
    EXPECT_EQ(profileInt("Play", "BlockNumber", 0), 40);
    EXPECT_EQ(profileInt("Play", "DeviceID", 0), 7);
    EXPECT_EQ(profileInt("Play", "PlayWithCursor", 0), 1);
}

TEST_F(PlayOptionsTest, CancelChangesNothing)
{
    EXPECT_FALSE(runOptions([](CSfPlayOptionsDialog *dialog) {
        pressKeys(control<QComboBox>(dialog, id::kDevices), Qt::Key_Down, 1);
        typeInto(control<QLineEdit>(dialog, id::kRefresh), "300");
        click(control<QAbstractButton>(dialog, id::kConvert));
        click(buttonNamed(dialog, "Cancel"));
    }));
    // With no profile written, these are the player's starting values; the three edits above would
    // have changed each of them.
    EXPECT_EQ(player->settings().DeviceID, -1);
    EXPECT_EQ(player->settings().DisplayRefresh, 50);
    EXPECT_EQ(player->settings().EightBitSigned, 0);
    EXPECT_TRUE(entries(userFolder()).empty()) << "nothing saved";
}

} // namespace
