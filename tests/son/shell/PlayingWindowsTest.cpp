// Windows that get play positions may go while they play: closing an
// analysis window, deleting its node or its file's node stops the player
// before the window's memory goes (the sanitizers see any message that
// reaches a freed window). A file with more channels than the device plays
// what each request asks for.
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "CSfPlay.h"
#include "ChildFrame.h"
#include "COruxSonApp.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

using namespace orux::audio;

namespace {

using ShellPlaying = ShellFixture;

} // namespace

TEST_F(ShellPlaying, AWindowThatGoesWhilePlayingStopsThePlayerFirst)
{
    ASSERT_TRUE(start());
    CSfHead *head = openFile(makeWave("playing.wav", 44100));
    ASSERT_NE(head, nullptr);
    QTreeWidgetItem *root = tree().topLevelItem(0);
    const struct {
        const char *why;
        std::function<void()> remove;
    } cases[] = {
        {"closing the window", [this] { activeFrame()->close(); }},
        {"deleting its node", [&] {
             clickNode(root->child(0));
             QTest::keyClick(&tree(), Qt::Key_Delete);
         }},
        {"deleting the file's node", [&] {
             clickNode(root);
             QTest::keyClick(&tree(), Qt::Key_Delete);
         }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.why);
        selectRegion(*head, 0, 44100); // deleting the only analysis clears it
        ASSERT_EQ(tree().insertWaveform(head), 1);
        ASSERT_NE(activeFrame(), nullptr);
        // Enter in the waveform plays the whole region with moving cursors.
        press(Qt::Key_Return);
        ASSERT_TRUE(backend.waitForQueued(AudioDirection::Output, 1, std::chrono::seconds(10)));
        QApplication::processEvents();

        row.remove();
        flushDeletions();
        EXPECT_EQ(windowCount(), 0);
        EXPECT_FALSE(backend.openFormat(AudioDirection::Output)) << "the player still plays";
        QApplication::processEvents();
    }
    EXPECT_EQ(tree().topLevelItemCount(), 0);
}

// A six-channel file on the stereo device: the whole file plays as the mean
// of its channels, an analysis window its own channel, on both sides.
TEST_F(ShellPlaying, MoreChannelsThanTheDevicePlayTheViewsChannelOrTheMean)
{
    ASSERT_TRUE(start());
    // Frame f of channel c holds 37 (6f + c) while that stays below 2^15.
    CSfHead *head = openFile(makeWave("six.wav", 4410, 6));
    ASSERT_NE(head, nullptr);
    QTreeWidgetItem *root = tree().topLevelItem(0);
    const struct {
        const char *why;
        std::function<void()> play;
        int atFrame0; // what both sides hear of frame 0; each later frame 222 more
    } cases[] = {
        {"Enter on the file's node: 37 (6f + 2.5), halves rounded up", [&] {
             clickNode(root);
             QTest::keyClick(&tree(), Qt::Key_Return);
         }, 93},
        {"Enter in a waveform of channel 3", [&] {
             selectRegion(*head, 0, 4410, 3);
             ASSERT_EQ(tree().insertWaveform(head), 1);
             press(Qt::Key_Return);
         }, 111},
        {"F4 in a spectrum of channel 3", [&] {
             selectRegion(*head, 0, 4410, 3);
             ASSERT_EQ(tree().insertSpectrum(head), 1);
             ASSERT_TRUE(waitForComputation());
             press(Qt::Key_F4);
         }, 111},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.why);
        const std::size_t before = backend.playedBytes().size();
        row.play();
        constexpr std::size_t kFrames = 8;
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        while (backend.playedBytes().size() < before + 4 * kFrames && !deadline.hasExpired()) {
            if (backend.waitForQueued(AudioDirection::Output, 1, std::chrono::milliseconds(2)))
                backend.advance(kFrames);
            QApplication::processEvents();
        }
        EXPECT_TRUE(shownTexts().empty());
        ASSERT_EQ(backend.openFormat(AudioDirection::Output)->channels, 2);
        const std::vector<std::byte> bytes = backend.playedBytes();
        ASSERT_GE(bytes.size(), before + 4 * kFrames);
        for (std::size_t i = 0; i < 2 * kFrames; ++i) {
            const auto low = std::to_integer<int>(bytes[before + 2 * i]);
            const auto high = std::to_integer<int>(bytes[before + 2 * i + 1]);
            EXPECT_EQ(static_cast<std::int16_t>(low | high << 8), row.atFrame0 + 222 * int(i / 2)) << "sample " << i;
        }
        app->player().stop();
        QApplication::processEvents();
    }
}
