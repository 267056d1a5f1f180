// The command table: texts, prompts and keys, which commands are enabled,
// the hooks of the other subsystems' dialogs, the bars' toggles, the about
// box and the help page.
#include "CBaseDlgBar.h"
#include "CCommandTable.h"
#include "CHeadDlgBar.h"
#include "CHelpWindow.h"
#include "CMainFrame.h"
#include "CProjectBar.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "CSfParam.h"
#include "ChildFrame.h"
#include "ShellFixture.h"
#include "resources/son/CommandIds.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

using ShellCommands = ShellFixture;
using namespace son_id;

// Runs check on the modal dialog that the next exec shows, then closes it.
void onNextDialog(std::function<void(QDialog &)> check)
{
    QTimer::singleShot(0, [check = std::move(check)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        check(*dialog);
        dialog->accept();
    });
}

} // namespace

TEST_F(ShellCommands, TextsPromptsAndKeys)
{
    ASSERT_TRUE(start());
    const struct {
        int id;
        const char *text;
        const char *prompt;
        const char *tip;
        QList<QKeySequence> keys;
    } cases[] = {
        {kFileOpen, "&Open...\tCtrl+O", "Open Soundfile", "Open Soundfile", {QKeySequence("Ctrl+O")}},
        {kOptionsAnalysis, "&Analysis", "Analysis", "Analysis", {}},
        {kOptionsPlay, "&Play", "Playoptions", "Playoptions", {}},
        {kViewHead, "&Head", "Show or hide the head", "Toggle Head", {}},
        {kViewProject, "&Project", "Show or hide the project", "Toggle Project", {}},
        {kAppAbout, "&About OruxSon...", "Show the program's name and version", "About", {}},
        {kEditCopy, "", "Copy a picture of the active window to the clipboard", "Copy",
         {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {kEditUndo, "", "", "", {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {kContextHelp, "", "Show help on the next item clicked", "Help", {QKeySequence("Shift+F1")}},
        {kPrevPane, "", "Switch to the previous pane of the window", "Previous Pane", {QKeySequence("Shift+F6")}},
    };
    for (const auto &command : cases) {
        SCOPED_TRACE(command.id);
        const QAction *action = frame().commands().action(command.id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), command.text);
        EXPECT_EQ(action->statusTip(), command.prompt);
        EXPECT_EQ(action->toolTip(), command.tip);
        EXPECT_EQ(action->shortcuts(), command.keys);
    }
}

// Commands without a handler show disabled; the views' commands need a
// view, the window commands a window.
TEST_F(ShellCommands, EnablingFollowsTheHandlers)
{
    ASSERT_TRUE(start());
    const struct {
        int id;
        bool withoutWindow;
        bool withWindow;
    } cases[] = {
        {kFileOpen, true, true},           {kFilePrintSetup, true, true},     {kAppExit, true, true},
        {kAppAbout, true, true},           {kHelpFinder, true, true},         {kHelp, true, true},
        {kFilePrintPreview, false, false}, {kViewInsertCepFreq, false, false}, {kFileNew, false, false},
        {kFileSave, false, false},         {kEditPaste, false, false},        {kEditCut, false, false},
        {kEditUndo, false, false},         {kOptionsAnalysis, false, false},  {kOptionsPlay, false, false},
        {kViewInsertSon, false, true},     {kViewInsertFft, false, true},     {kSaveBitmap, false, true},
        {kEditCopy, false, true},          {kWindowCascade, false, true},     {kWindowTile, false, true},
        {kNextPane, false, false},         {kFileMru1, true, true},           {kFileMru1 + 1, false, false},
    };
    CSfHead *head = openFile(makeWave("enable.wav", 44100));
    ASSERT_NE(head, nullptr);
    for (const auto &command : cases)
        EXPECT_EQ(frame().commands().action(command.id)->isEnabled(), command.withoutWindow) << command.id;
    selectRegion(*head, 0, 4410);
    ASSERT_EQ(tree().insertWaveform(head), 1);
    for (const auto &command : cases)
        EXPECT_EQ(frame().commands().action(command.id)->isEnabled(), command.withWindow) << command.id;
}

// The other subsystems' dialogs run through their hooks, with the store,
// a way to reopen the data log, and the player.
TEST_F(ShellCommands, DialogHooksGetTheirObjects)
{
    CSfParam *sheetStore = nullptr;
    const std::string newLog = std::string(std::getenv("TMPDIR")) + "/sheet-log.txt";
    int playOptions = 0;
    hooks.runSheet = [&](QWidget *, CSfParam &store, const DataLogReopen &reopenDataLog) {
        sheetStore = &store;
        return reopenDataLog(newLog) ? 1 : 0;
    };
    hooks.playOptions = [&](QWidget *, CSfPlay &) { ++playOptions; };
    ASSERT_TRUE(start());
    QAction *analysis = frame().commands().action(kOptionsAnalysis);
    ASSERT_TRUE(analysis->isEnabled());
    analysis->trigger();
    EXPECT_EQ(sheetStore, &app->params());
    EXPECT_EQ(app->dataLog().path(), newLog);
    frame().commands().action(kOptionsPlay)->trigger();
    EXPECT_EQ(playOptions, 1);
}

// The head's "&Task" opens the task dialog on the whole file and the head
// selection, then selects the file's node and focuses the head window.
TEST_F(ShellCommands, HeadTaskFillsAndReadsTheRegion)
{
    TaskRegion shown;
    hooks.task = [&](QWidget *, TaskRegion &region) {
        shown = region;
        region.start = 2000;
        region.end = 3000;
        return true;
    };
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("task.wav", 100, 400);
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(tree().insertWaveform(head), 1);
    frame().commands().run(kHeadTask);
    EXPECT_EQ(shown.sr, 44100.0f);
    EXPECT_EQ(shown.minimum, 0);
    EXPECT_EQ(shown.maximum, 44100);
    EXPECT_EQ(shown.start, 100);
    EXPECT_EQ(shown.end, 400);
    EXPECT_EQ(shown.length, 300);
    EXPECT_EQ(head->record().task.start, 2000);
    EXPECT_EQ(head->record().task.end, 3000);
    EXPECT_EQ(tree().currentItem(), tree().topLevelItem(0));
    EXPECT_EQ(QApplication::focusWidget(), frame().headPort()->headWindow());
}

// F6 and Shift+F6 move between the panes of a split window, whose top pane
// takes four fifths of the height; the sonagram pane keeps F6 for itself
// (it plays its block).
TEST_F(ShellCommands, F6MovesBetweenPanes)
{
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("panes.wav", 0, 4410);
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(tree().insertSonagram(head), 1);
    ASSERT_TRUE(waitForComputation());
    orux::ChildFrame *window = activeFrame();
    const QList<orux::View *> panes = window->views();
    ASSERT_EQ(panes.size(), 2);
    EXPECT_EQ(window->activeView(), panes[0]);
    EXPECT_NEAR(double(panes[0]->height()) / (panes[0]->height() + panes[1]->height()), 0.8, 0.05);
    QTest::mouseClick(panes[1], Qt::LeftButton, {}, panes[1]->rect().center());
    ASSERT_EQ(window->activeView(), panes[1]);
    press(Qt::Key_F6);
    EXPECT_EQ(window->activeView(), panes[0]);
    press(Qt::Key_F6);
    EXPECT_EQ(window->activeView(), panes[0]);
    QTest::mouseClick(panes[1], Qt::LeftButton, {}, panes[1]->rect().center());
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(window->activeView(), panes[0]);
}

// "&Head" and "&Project" in the View menu hide and show the bars, checked
// while visible.
TEST_F(ShellCommands, ViewMenuTogglesTheBars)
{
    ASSERT_TRUE(start());
    QAction *headToggle = frame().commands().action(kViewHead);
    EXPECT_TRUE(headToggle->isChecked());
    press(Qt::Key_V, Qt::AltModifier);
    auto *viewMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(viewMenu, nullptr);
    QTest::keyClick(viewMenu, Qt::Key_H);
    EXPECT_TRUE(frame().headBar()->isHidden());
    EXPECT_FALSE(headToggle->isChecked());

    frame().commands().action(kViewProject)->trigger();
    EXPECT_TRUE(frame().projectBar()->isHidden());
    frame().commands().action(kViewProject)->trigger();
    EXPECT_FALSE(frame().projectBar()->isHidden());
    EXPECT_TRUE(frame().commands().action(kViewProject)->isChecked());
}

TEST_F(ShellCommands, AboutBoxShowsNameAndVersion)
{
    ASSERT_TRUE(start());
    QStringList texts;
    QString title;
    QString name;
    bool hasIcon = false;
    onNextDialog([&](QDialog &dialog) {
        title = dialog.windowTitle();
        name = dialog.objectName();
        hasIcon = !dialog.windowIcon().isNull();
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            texts.append(label->text());
    });
    frame().commands().action(kAppAbout)->trigger();
    EXPECT_EQ(title, "About OruxSon");
    EXPECT_EQ(name, "100");
    EXPECT_TRUE(hasIcon);
    EXPECT_TRUE(texts.contains("OruxSon Version 1.1.25"));
}

// F1 opens the help page; in the tree it opens at the tree's section. The
// page says what the keys do.
TEST_F(ShellCommands, F1OpensTheHelpPage)
{
    ASSERT_TRUE(start());
    tree().setFocus();
    QTest::keyClick(&tree(), Qt::Key_F1);
    auto *help = frame().findChild<CHelpWindow *>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "OruxSon Help");
    const QString page = help->browser().toPlainText();
    EXPECT_TRUE(page.contains("project tree"));
    // F6 plays in the views that take it; only where it is not taken does
    // the accelerator move between panes.
    EXPECT_TRUE(page.contains("play the block in a loop"));
    EXPECT_FALSE(page.contains("F6 and Shift+F6 move between the two panes"));
}

// The views' context menu and the head menu are built from the same
// commands; "Insert &CepFreq" stays disabled.
TEST_F(ShellCommands, ContextMenusUseTheCommands)
{
    ASSERT_TRUE(start());
    QStringList spectrumItems;
    for (const QAction *item : frame().viewMenu(0)->actions())
        spectrumItems.append(item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(spectrumItems, QStringList({"Insert &Fft", "Insert &CepFreq", "-", "Show &Info", "-",
                                          "Copy &Values\tCtrl+Shift+C", "&Export Values..."}));
    EXPECT_FALSE(frame().commands().action(kViewInsertCepFreq)->isEnabled());
    EXPECT_EQ(frame().viewMenu(4), nullptr);

    QStringList headItems;
    for (const QAction *item : frame().headMenu()->actions())
        headItems.append(item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(headItems, QStringList({"Insert &Wav", "Insert &Fft", "Insert &Son", "-", "Show &Info", "&Task",
                                      "&Method", "-", "Copy &Values\tCtrl+Shift+C", "&Export Values..."}));

    CSfHead *head = openFile(makeWave("method.wav", 4410));
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(frame().commands().action(son_id::kHeadMethodWav)->isChecked());
    EXPECT_FALSE(frame().commands().action(son_id::kHeadMethodRms)->isChecked());
}

// "P&rint Setup..." lets the user choose the printer (Qt's print dialog),
// and prints nothing.
TEST_F(ShellCommands, PrintSetupOffersThePrinterChoice)
{
    ASSERT_TRUE(start());
    QString title;
    bool printDialog = false;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        printDialog = qobject_cast<QPrintDialog *>(modal) != nullptr;
        if (modal) {
            title = modal->windowTitle();
            static_cast<QDialog *>(modal)->reject();
        }
    });
    frame().commands().action(kFilePrintSetup)->trigger();
    EXPECT_TRUE(printDialog);
    EXPECT_EQ(title, "Print Setup");
}
