// The tree's own keys and the click-then-focus rule.
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "ChildFrame.h"
#include "ShellFixture.h"

#include <QTest>

namespace {

using ShellTreeKeys = ShellFixture;
using orux::audio::AudioDirection;

} // namespace

// Enter and F4 play the whole current file to the head window; Escape,
// Numpad 0 and F7 stop it.
TEST_F(ShellTreeKeys, PlayAndStopKeys)
{
    ASSERT_TRUE(start());
    ASSERT_NE(openFile(makeWave("play.wav", 44100, 2)), nullptr);
    tree().setFocus();
    const struct {
        const char *why;
        int play;
        int stop;
        Qt::KeyboardModifiers stopModifiers;
    } cases[] = {
        {"Enter, Escape", Qt::Key_Return, Qt::Key_Escape, Qt::NoModifier},
        {"F4, Numpad 0", Qt::Key_F4, Qt::Key_0, Qt::KeypadModifier},
        {"keypad Enter, F7", Qt::Key_Enter, Qt::Key_F7, Qt::NoModifier},
    };
    int openings = 0;
    for (const auto &keys : cases) {
        SCOPED_TRACE(keys.why);
        QTest::keyClick(&tree(), Qt::Key(keys.play));
        EXPECT_EQ(backend.outputOpenings(), ++openings);
        EXPECT_TRUE(backend.waitForQueued(AudioDirection::Output, 1, std::chrono::seconds(10)));
        QTest::keyClick(&tree(), Qt::Key(keys.stop), keys.stopModifiers);
        EXPECT_EQ(backend.queuedBlocks(AudioDirection::Output), 0u);
    }
    // A plain 0 is no stop key.
    QTest::keyClick(&tree(), Qt::Key_Return);
    QTest::keyClick(&tree(), Qt::Key_0);
    EXPECT_TRUE(backend.waitForQueued(AudioDirection::Output, 1, std::chrono::seconds(10)));
    EXPECT_TRUE(shownTexts().empty());
}

// Ctrl+A selects the whole current file (also one of a single frame).
TEST_F(ShellTreeKeys, CtrlASelectsTheWholeFile)
{
    ASSERT_TRUE(start());
    CSfHead *single = openFile(makeWave("single.wav", 1));
    CSfHead *full = openFile(makeWave("full.wav", 22050));
    ASSERT_TRUE(single && full);
    selectRegion(*full, 100, 200);
    QTest::keyClick(&tree(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(full->record().task.start, 0);
    EXPECT_EQ(full->record().task.end, 22050);

    clickNode(tree().topLevelItem(0));
    ASSERT_EQ(tree().currentHead(), single);
    selectRegion(*single, 1, 1);
    QTest::keyClick(&tree(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(single->record().task.start, 0);
    EXPECT_EQ(single->record().task.end, 1);
}

TEST_F(ShellTreeKeys, KeysWithoutAFileDoNothing)
{
    ASSERT_TRUE(start());
    for (int key : {Qt::Key_Return, Qt::Key_F4, Qt::Key_Escape, Qt::Key_F7, Qt::Key_Delete})
        QTest::keyClick(&tree(), Qt::Key(key));
    QTest::keyClick(&tree(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(backend.outputOpenings(), 0);
    EXPECT_EQ(tree().topLevelItemCount(), 0);
}

// Selecting a node brings its window to the front; a click marks the tree
// so that its next focus gain brings the selected node's window forward
// again. A selection made with the keys leaves no mark.
TEST_F(ShellTreeKeys, ClickThenFocusActivatesTheSelectedWindow)
{
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("focus.wav", 0, 4410);
    ASSERT_NE(head, nullptr);
    QTreeWidgetItem *root = tree().topLevelItem(0);
    ASSERT_EQ(tree().insertWaveform(head), 1);
    orux::ChildFrame *first = activeFrame();
    ASSERT_EQ(tree().insertWaveform(head), 1);
    orux::ChildFrame *second = activeFrame();
    ASSERT_NE(first, second);

    clickNode(root->child(0));
    EXPECT_EQ(activeFrame(), first);
    ASSERT_EQ(tree().insertWaveform(head), 1); // a third window is active now
    orux::ChildFrame *third = activeFrame();
    ASSERT_NE(third, first);
    third->activeView()->setFocus();
    tree().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(activeFrame(), first);
    EXPECT_EQ(tree().currentItem(), root->child(0));

    // Keys: move to the second waveform; no mark is left.
    tree().setFocus();
    QTest::keyClick(&tree(), Qt::Key_Down);
    EXPECT_EQ(tree().currentItem(), root->child(1));
    EXPECT_EQ(activeFrame(), second);
    ASSERT_EQ(tree().insertWaveform(head), 1);
    orux::ChildFrame *fourth = activeFrame();
    fourth->activeView()->setFocus();
    tree().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(activeFrame(), fourth);
    EXPECT_EQ(tree().currentItem(), root->child(1));
}
