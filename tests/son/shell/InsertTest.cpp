// Inserting analyses: where the nodes go, what is refused, and how their
// windows open and are titled.
#include "CCommandTable.h"
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfFft.h"
#include "CSfHead.h"
#include "CSfSon.h"
#include "CSfWav.h"
#include "ChildFrame.h"
#include "Document.h"
#include "ShellFixture.h"
#include "resources/son/CommandIds.h"

#include <QAction>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

namespace {

using ShellInsert = ShellFixture;

constexpr const char *kNoTask = "You have to define a task!";

} // namespace

TEST_F(ShellInsert, OpensATitledWindowBelowTheFile)
{
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("insert.wav", 4410, 22050);
    ASSERT_NE(head, nullptr);
    QTreeWidgetItem *root = tree().topLevelItem(0);

    ASSERT_EQ(frame().sendInsertMessage(son_id::kInsertSonMessage, head), 0);
    ASSERT_EQ(root->childCount(), 1);
    QTreeWidgetItem *node = root->child(0);
    auto *son = dynamic_cast<CSfSon *>(CProjectTree::itemOf(node));
    ASSERT_NE(son, nullptr);
    EXPECT_EQ(node->text(0), son->label());
    EXPECT_EQ(node->icon(0).cacheKey() != 0, true);

    // The new window is active and titled with the label; the node is not selected.
    orux::ChildFrame *window = activeFrame();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->document()->title(), son->label());
    EXPECT_EQ(window->windowTitle(), son->label());
    EXPECT_EQ(son->window(), window->document()->firstView());
    EXPECT_TRUE(window->isSplit());
    EXPECT_EQ(tree().currentItem(), root);
    EXPECT_EQ(tree().takePendingSonagram(), nullptr);
    EXPECT_EQ(frame().windowTitle(), "OruxSon - " + son->label());
    EXPECT_EQ(frame().menuBar()->actions().size(), 6); // menu 129 with "&Edit" and "&Window"
}

// From a waveform, a sonagram goes below the file, a spectrum below the
// waveform.
TEST_F(ShellInsert, AnchorsFollowTheKind)
{
    answerTasksWithTheWholeRegion();
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("anchor.wav", 0, 8820);
    ASSERT_NE(head, nullptr);
    QTreeWidgetItem *root = tree().topLevelItem(0);
    ASSERT_EQ(tree().insertWaveform(head), 1);
    // Analyses from a waveform cover its block.
    frame().commands().run(son_id::kViewTask);
    QTreeWidgetItem *waveNode = root->child(0);
    CSfBase *wave = CProjectTree::itemOf(waveNode);
    orux::ChildFrame *waveWindow = activeFrame();
    ASSERT_NE(waveWindow, nullptr);

    // The waveform's view sends the insert messages.
    frame().commands().run(son_id::kViewInsertSon);
    frame().mdiArea().setActiveSubWindow(waveWindow);
    frame().commands().run(son_id::kViewInsertFft);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_NE(dynamic_cast<CSfSon *>(CProjectTree::itemOf(root->child(1))), nullptr);
    ASSERT_EQ(waveNode->childCount(), 1);
    auto *spectrum = dynamic_cast<CSfFft *>(CProjectTree::itemOf(waveNode->child(0)));
    ASSERT_NE(spectrum, nullptr);
    EXPECT_EQ(spectrum->parent(), wave);
    EXPECT_TRUE(waveNode->isExpanded());
    EXPECT_EQ(windowCount(), 3);

    // The sonagram outlives the waveform it was made from; its parent is the
    // node it hangs below, never the freed waveform.
    auto *son = static_cast<CSfSon *>(CProjectTree::itemOf(root->child(1)));
    EXPECT_EQ(son->parent(), head);
    clickNode(waveNode);
    QTest::keyClick(&tree(), Qt::Key_Delete);
    ASSERT_EQ(root->childCount(), 1);
    ASSERT_EQ(CProjectTree::itemOf(root->child(0)), son);
    EXPECT_EQ(son->parent()->GetType(), CSfBase::Head);
}

// An analysis with nothing to analyse is refused with a message (the status
// bar tells how to define a task), and
// nothing is added.
TEST_F(ShellInsert, RefusesEmptyTasks)
{
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("refuse.wav", 1000, 1000);
    ASSERT_NE(head, nullptr);
    QTreeWidgetItem *root = tree().topLevelItem(0);

    EXPECT_EQ(tree().insertSonagram(head), 0);
    EXPECT_EQ(tree().insertWaveform(head), 0);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(shownTexts(), std::vector<std::string>(2, kNoTask));
    EXPECT_TRUE(frame().statusBar()->currentMessage().contains("Drag a region in the head bar first"))
        << "the status bar tells how a task is defined";
    EXPECT_EQ(messages->shown[0].icon, orux::MessageIcon::Information);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(windowCount(), 0);

    // A spectrum of one frame is fine; one of an empty band is not.
    ASSERT_EQ(tree().insertSpectrum(head), 1);
    auto *spectrum = dynamic_cast<CSfFft *>(CProjectTree::itemOf(root->child(0)));
    ASSERT_NE(spectrum, nullptr);
    spectrum->params().selFlags = kSfTaskBandSelected;
    spectrum->params().selLowFreq = spectrum->params().selHighFreq = 500.0f;
    EXPECT_EQ(tree().insertSpectrum(spectrum), 0);
    EXPECT_EQ(shownTexts().size(), 3u);
    EXPECT_EQ(root->child(0)->childCount(), 0);

    spectrum->params().selHighFreq = 900.0f;
    EXPECT_EQ(tree().insertSpectrum(spectrum), 1);
    EXPECT_EQ(root->child(0)->childCount(), 1);
}

// Without a node for the parent (or without a parent) nothing happens.
TEST_F(ShellInsert, NeedsANodeForTheParent)
{
    ASSERT_TRUE(start());
    CSfHead stray;
    EXPECT_EQ(tree().insertSonagram(&stray), 0);
    EXPECT_EQ(tree().insertSpectrum(nullptr), 0);
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_EQ(windowCount(), 0);
}

// The head menu's inserts work on the current file while it has a region.
TEST_F(ShellInsert, HeadCommandsNeedACurrentFile)
{
    ASSERT_TRUE(start());
    QAction *insertWav = frame().commands().action(son_id::kHeadInsertWav);
    EXPECT_FALSE(insertWav->isEnabled());
    CSfHead *head = openWithRegion("head.wav", 100, 900);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(insertWav->isEnabled());
    insertWav->trigger();
    ASSERT_EQ(tree().topLevelItem(0)->childCount(), 1);
    auto *wave = dynamic_cast<CSfWav *>(CProjectTree::itemOf(tree().topLevelItem(0)->child(0)));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->span().start, 100u);
    EXPECT_EQ(wave->span().end, 900u);
}
