// Windows that get play positions may go while they play: closing an
// analysis window, deleting its node or its file's node stops the player
// before the window's memory goes (the sanitizers see any message that
// reaches a freed window).
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "CSfPlay.h"
#include "ChildFrame.h"
#include "COruxSonApp.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <functional>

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
