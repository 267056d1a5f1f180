// Removing nodes: the Delete key and closing analysis windows. Every item
// is freed once (the sanitizers see a second free, a read after it, or a
// leak).
#include "CCommandTable.h"
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "ChildFrame.h"
#include "ShellFixture.h"
#include "resources/son/CommandIds.h"

#include <QMdiArea>
#include <QTest>

#include <unistd.h>

namespace {

using ShellRemove = ShellFixture;

// No frames selected, and the head draws no band.
bool taskIsZero(const CSfHead &head)
{
    const SfTask &task = head.record().task;
    return task.start == 0 && task.end == 0 && task.channel == 0 && task.left == task.right;
}

} // namespace

// Deleting a sonagram that is its file's only analysis clears the file's
// task region, so the head shows no selection.
TEST_F(ShellRemove, DeletingTheOnlyChildClearsTheTask)
{
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("only.wav", 100, 5000);
    ASSERT_NE(head, nullptr);
    head->record().task.left = 30;
    head->record().task.right = 90;
    ASSERT_EQ(tree().insertSonagram(head), 1);
    QTreeWidgetItem *root = tree().topLevelItem(0);

    clickNode(root->child(0));
    ASSERT_EQ(tree().currentItem(), root->child(0));
    QTest::keyClick(&tree(), Qt::Key_Delete);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(windowCount(), 0);
    EXPECT_EQ(tree().currentItem(), root);
    EXPECT_EQ(tree().currentHead(), head);
    EXPECT_TRUE(taskIsZero(*head));
}

// With an analysis left, the file keeps its region.
TEST_F(ShellRemove, DeletingOneOfTwoChildrenKeepsTheTask)
{
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("two.wav", 100, 5000);
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(tree().insertSonagram(head), 1);
    ASSERT_EQ(tree().insertWaveform(head), 1);
    QTreeWidgetItem *root = tree().topLevelItem(0);
    clickNode(root->child(1));
    QTest::keyClick(&tree(), Qt::Key_Delete);
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_EQ(windowCount(), 1);
    EXPECT_EQ(head->record().task.end, 5000);
}

// Deleting a file closes the windows of its analyses and only its own
// descriptor; the other file stays readable, becomes current and loses its
// region.
TEST_F(ShellRemove, DeletingAFileClosesItsWindows)
{
    ASSERT_TRUE(start());
    CSfHead *first = openFile(makeWave("first.wav", 44100));
    CSfHead *second = openFile(makeWave("second.wav", 44100));
    ASSERT_TRUE(first && second);
    selectRegion(*second, 0, 4410);
    selectRegion(*first, 0, 4410);
    ASSERT_EQ(tree().insertWaveform(first), 1);
    ASSERT_EQ(tree().insertSonagram(first), 1);
    ASSERT_EQ(windowCount(), 2);
    const int secondFd = second->record().fd;

    clickNode(tree().topLevelItem(0));
    QTest::keyClick(&tree(), Qt::Key_Delete);
    ASSERT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_EQ(windowCount(), 0);
    EXPECT_EQ(tree().currentHead(), second);
    EXPECT_EQ(second->record().fd, secondFd);
    char byte = 0;
    EXPECT_EQ(::pread(secondFd, &byte, 1, 0), 1);
    EXPECT_TRUE(taskIsZero(*second));
}

// Deleting the last file returns the tree, the head and the info text to
// their start.
TEST_F(ShellRemove, DeletingTheLastFileEmptiesEverything)
{
    ASSERT_TRUE(start());
    CSfHead *head = openFile(makeWave("last.wav", 44100));
    ASSERT_NE(head, nullptr);
    frame().setInfoText("PLAY 0.5s");
    tree().setFocus();
    QTest::keyClick(&tree(), Qt::Key_Delete);
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_EQ(tree().currentHead(), nullptr);
    EXPECT_EQ(frame().infoText(), "");
    QTest::keyClick(&tree(), Qt::Key_Delete); // nothing left to delete
}

// Closing a window removes its node and closes the windows below it.
TEST_F(ShellRemove, ClosingAWindowRemovesItsSubtree)
{
    answerTasksWithTheWholeRegion();
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("close.wav", 0, 8820);
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(tree().insertWaveform(head), 1);
    // Analyses from a waveform cover its block.
    frame().commands().run(son_id::kViewTask);
    QTreeWidgetItem *root = tree().topLevelItem(0);
    CSfBase *wave = CProjectTree::itemOf(root->child(0));
    orux::ChildFrame *waveWindow = activeFrame();
    ASSERT_EQ(tree().insertSpectrum(wave), 1);
    ASSERT_EQ(tree().insertSonagram(wave), 1);
    ASSERT_EQ(windowCount(), 3);

    waveWindow->close();
    flushDeletions();
    EXPECT_EQ(root->childCount(), 1); // the sonagram hangs below the file
    EXPECT_EQ(windowCount(), 1);
    EXPECT_EQ(tree().find(wave), nullptr);
}

// A window the user closes keeps its item until the window itself is gone.
TEST_F(ShellRemove, ItemOfAClosingWindowLivesUntilTheWindowGoes)
{
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("closing.wav", 0, 8820);
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(tree().insertSonagram(head), 1);
    orux::ChildFrame *window = activeFrame();
    CSfBase *son = CProjectTree::itemOf(tree().topLevelItem(0)->child(0));
    window->close();
    // The window is closed but not yet deleted; its item is still readable.
    EXPECT_EQ(son->GetHead(), head);
    flushDeletions();
    EXPECT_EQ(windowCount(), 0);
    EXPECT_EQ(tree().topLevelItem(0)->childCount(), 0);
}
