// The analysis windows in the running program: the time cursor under the
// mouse, the task command, activation publishing the region to the head, the
// context menus of the panes and printing one page.
#include "CCommandTable.h"
#include "CHeadWnd.h"
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "CTimeCursorView.h"
#include "ChildFrame.h"
#include "HeadWindowPort.h"
#include "ShellFixture.h"
#include "resources/son/CommandIds.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QTest>
#include <QTimer>

using namespace son_view;

namespace {

class TimeView : public ShellFixture {
protected:
    // Opens a stereo second with start … end of channel selected and shows
    // its waveform; the waveform's view.
    CTimeCursorView *openWaveform(int start, int end, int channel = 0)
    {
        if (!head)
            head = openFile(makeWave("time.wav", 44100, 2));
        if (!head)
            return nullptr;
        selectRegion(*head, start, end, channel);
        if (tree().insertWaveform(head) != 1)
            return nullptr;
        auto *view = dynamic_cast<CTimeCursorView *>(activeFrame()->activeView());
        if (view)
            [[maybe_unused]] const bool shown = QTest::qWaitForWindowExposed(view);
        return view;
    }

    // A mouse event as the window system delivers it; left: the left button
    // is held.
    static void mouse(QWidget *view, QEvent::Type type, int x, bool left, Qt::KeyboardModifiers keys = {})
    {
        const QPoint at(x, view->height() / 2);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view->mapToGlobal(at), button, left ? Qt::LeftButton : Qt::NoButton, keys);
        QApplication::sendEvent(view, &event);
    }

    // Opens a one-second file with start ... end selected and shows its
    // sonagram; its two panes.
    QList<orux::View *> openSonagram(int start, int end)
    {
        if (!head)
            head = openFile(makeWave("panes.wav", 44100));
        if (!head)
            return {};
        selectRegion(*head, start, end);
        if (tree().insertSonagram(head) != 1)
            return {};
        const QList<orux::View *> panes = activeFrame()->views();
        for (orux::View *pane : panes)
            [[maybe_unused]] const bool shown = QTest::qWaitForWindowExposed(pane);
        if (!waitForComputation())
            return {};
        return panes;
    }

    CHeadWnd *headWindow() const { return dynamic_cast<CHeadWnd *>(frame().headPort()->headWindow()); }

    static int activeEdge(const CTimeCursorView &view) { return view.cursor().flags & (CF_EDGE_START | CF_EDGE_END); }

    CSfHead *head = nullptr;
};

// Grabbing one edge and dragging it past the other swaps the edges; the
// dragged edge stays active and the frames stay ordered.
TEST_F(TimeView, DraggedEdgeStaysActiveWhenItCrossesTheOther)
{
    ASSERT_TRUE(start());
    CTimeCursorView *view = openWaveform(0, 30000);
    ASSERT_NE(view, nullptr);
    mouse(view, QEvent::MouseMove, 100, false);
    mouse(view, QEvent::MouseButtonPress, 100, true);
    const int clicked = view->cursor().curX;
    mouse(view, QEvent::MouseMove, 200, true);
    EXPECT_EQ(view->blockEdges().left, clicked);
    EXPECT_EQ(view->blockEdges().right, 200);
    EXPECT_EQ(activeEdge(*view), CF_EDGE_END);

    mouse(view, QEvent::MouseMove, 50, true); // the end edge goes left of the start
    EXPECT_EQ(view->blockEdges().left, 50);
    EXPECT_EQ(view->blockEdges().right, clicked);
    EXPECT_EQ(activeEdge(*view), CF_EDGE_START);
    mouse(view, QEvent::MouseButtonRelease, 50, false);
    mouse(view, QEvent::MouseMove, 40, true);
    EXPECT_EQ(view->blockEdges().left, 40);
    EXPECT_LT(view->cursor().blockSt, view->cursor().blockEn);
    EXPECT_EQ(view->cursor().blockEn, view->cursor().curPos); // the cursor stayed where it was clicked
}

// A click without Shift collapses the block onto the cursor; with Shift it
// moves the active edge and leaves the cursor.
TEST_F(TimeView, PlainClickCollapsesShiftClickExtends)
{
    ASSERT_TRUE(start());
    CTimeCursorView *view = openWaveform(1000, 20000);
    ASSERT_NE(view, nullptr);
    mouse(view, QEvent::MouseButtonPress, 150, true);
    const TimeCursor clicked = view->cursor();
    EXPECT_EQ(clicked.blockSt, clicked.curPos);
    EXPECT_EQ(clicked.blockEn, clicked.curPos);
    EXPECT_GT(clicked.curPos, 1000u);
    EXPECT_NE(clicked.flags & CF_CURSOR_MOVED, 0);

    mouse(view, QEvent::MouseMove, 250, false);
    mouse(view, QEvent::MouseButtonPress, 250, true, Qt::ShiftModifier);
    EXPECT_EQ(view->cursor().curPos, clicked.curPos);
    EXPECT_EQ(view->cursor().blockSt, clicked.curPos);
    EXPECT_GT(view->cursor().blockEn, clicked.curPos);

    // Outside the plot the mouse does nothing.
    const TimeCursor before = view->cursor();
    mouse(view, QEvent::MouseButtonPress, 5, true);
    EXPECT_EQ(view->cursor().curX, before.curX);
}

// The task command shows the region and block, and takes the block it
// returns; an empty block puts the cursor on it.
TEST_F(TimeView, TaskCommandSetsTheBlock)
{
    TaskRegion shown;
    std::int32_t answerStart = 5000, answerEnd = 9000;
    hooks.task = [&](QWidget *, TaskRegion &region) {
        shown = region;
        region.start = answerStart;
        region.end = answerEnd;
        region.length = answerEnd - answerStart;
        return true;
    };
    ASSERT_TRUE(start());
    CTimeCursorView *view = openWaveform(2000, 12000);
    ASSERT_NE(view, nullptr);
    frame().commands().run(son_id::kViewTask);
    EXPECT_EQ(shown.sr, 44100.0f);
    EXPECT_EQ(shown.minimum, 2000);
    EXPECT_EQ(shown.maximum, 12000);
    EXPECT_EQ(shown.spare, 10000);
    EXPECT_EQ(shown.start, 2000);
    EXPECT_EQ(shown.length, 0);
    // The block lands on whole pixels, so its frames may move by one pixel's worth.
    const double framesPerPixel = 10000.0 / (view->width() - kPlotLeft - kPlotRight);
    EXPECT_NEAR(view->cursor().blockSt, 5000.0, framesPerPixel);
    EXPECT_NEAR(view->cursor().blockEn, 9000.0, framesPerPixel);
    EXPECT_EQ(view->cursor().curPos, view->cursor().blockSt);
    EXPECT_LT(view->blockEdges().left, view->blockEdges().right);

    answerEnd = answerStart = 7000;
    frame().commands().run(son_id::kViewTask);
    EXPECT_EQ(view->blockEdges().left, view->blockEdges().right);
    EXPECT_EQ(view->cursor().curX, view->blockEdges().left);
}

// Activating a window puts its region and channel into the head selection.
TEST_F(TimeView, ActivationPublishesTheRegionToTheHead)
{
    ASSERT_TRUE(start());
    CTimeCursorView *first = openWaveform(100, 5000, 1);
    ASSERT_NE(first, nullptr);
    orux::ChildFrame *firstWindow = activeFrame();
    ASSERT_NE(openWaveform(2000, 9000, 0), nullptr);
    frame().mdiArea().setActiveSubWindow(firstWindow);
    const SfTask &selection = head->record().task;
    EXPECT_EQ(selection.start, 100);
    EXPECT_EQ(selection.end, 5000);
    EXPECT_EQ(selection.channel, 1);
    EXPECT_EQ(tree().currentItem()->text(0), firstWindow->windowTitle());
}

// A sonagram whose lower pane is active comes back with a click into that
// pane, then the user clicks its upper pane: that publishes its region while
// the tree's current item stays the same, and the head's band is drawn over
// that region, not over the one another window published meanwhile.
TEST_F(TimeView, PublishedRegionRedrawsTheHeadBand)
{
    ASSERT_TRUE(start());
    const QList<orux::View *> panes = openSonagram(4410, 22050);
    ASSERT_EQ(panes.size(), 2);
    QTest::mouseClick(panes[1], Qt::LeftButton, {}, panes[1]->rect().center());
    ASSERT_EQ(activeFrame()->activeView(), panes[1]);
    ASSERT_EQ(openSonagram(30000, 40000).size(), 2);
    QTest::mouseClick(panes[1], Qt::LeftButton, {}, panes[1]->rect().center());
    QTest::qWait(20);
    const SfTask &selection = head->record().task;
    ASSERT_EQ(selection.start, 30000);

    QTest::mouseClick(panes[0], Qt::LeftButton, {}, panes[0]->rect().center());
    QTest::qWait(20);
    const HeadPlot plot = headWindow()->plot();
    EXPECT_EQ(selection.start, 4410);
    EXPECT_EQ(selection.end, 22050);
    EXPECT_EQ(selection.left, plot.pixelOf(4410));
    EXPECT_EQ(selection.right, plot.pixelOf(22050));
}

// A click into a pane of an inactive window leaves the keyboard with the
// clicked pane, the lower one of a sonagram too; the tree follows the
// selection without taking the keys or choosing the pane.
TEST_F(TimeView, ClickIntoAnotherWindowKeepsTheKeys)
{
    ASSERT_TRUE(start());
    const QList<orux::View *> panes = openSonagram(0, 20000);
    ASSERT_EQ(panes.size(), 2);
    orux::ChildFrame *sonagramWindow = activeFrame();
    CTimeCursorView *waveform = openWaveform(0, 30000);
    ASSERT_NE(waveform, nullptr);
    orux::ChildFrame *waveformWindow = activeFrame();

    QTest::mouseClick(panes[1], Qt::LeftButton, {}, panes[1]->rect().center());
    QTest::qWait(20);
    EXPECT_EQ(activeFrame(), sonagramWindow);
    EXPECT_EQ(sonagramWindow->activeView(), panes[1]);
    EXPECT_EQ(QApplication::focusWidget(), panes[1]);
    EXPECT_EQ(tree().currentItem()->text(0), sonagramWindow->windowTitle());

    // A click on the waveform window's title bar.
    QTest::mouseClick(waveformWindow, Qt::LeftButton, {}, QPoint(waveformWindow->width() / 2, 8));
    QTest::qWait(20);
    EXPECT_EQ(activeFrame(), waveformWindow);
    EXPECT_EQ(QApplication::focusWidget(), waveform);
    const int clicked = waveform->cursor().curX;
    press(Qt::Key_End);
    EXPECT_GT(waveform->cursor().curX, clicked);
}

// Only the upper panes and the waveform print; "&Task" is enabled in the
// spectrum pane (where it does nothing) as in the time views.
TEST_F(TimeView, PrintAndTaskByPane)
{
    ASSERT_TRUE(start());
    const QList<orux::View *> sonagram = openSonagram(0, 20000);
    ASSERT_EQ(tree().insertSpectrum(head), 1);
    const QList<orux::View *> spectrum = activeFrame()->views();
    ASSERT_EQ(sonagram.size() + spectrum.size(), 4);

    struct Case {
        orux::View *pane;
        bool prints;
        const char *name;
    };
    for (const Case &c : {Case{sonagram[0], true, "sonagram"}, Case{sonagram[1], false, "RMS"},
                          Case{spectrum[0], true, "spectrum"}, Case{spectrum[1], false, "spectrum waveform"}}) {
        QTest::mouseClick(c.pane, Qt::LeftButton, {}, c.pane->rect().center());
        QTest::qWait(10);
        frame().commands().refresh();
        EXPECT_EQ(frame().commands().action(son_id::kFilePrint)->isEnabled(), c.prints) << c.name;
        EXPECT_EQ(frame().commands().action(son_id::kFilePrintDirect)->isEnabled(), c.prints) << c.name;
    }
    QTest::mouseClick(spectrum[0], Qt::LeftButton, {}, spectrum[0]->rect().center());
    QTest::qWait(10);
    frame().commands().refresh();
    EXPECT_TRUE(frame().commands().action(son_id::kViewTask)->isEnabled());
    EXPECT_TRUE(frame().commands().run(son_id::kViewTask));
    EXPECT_TRUE(shownTexts().empty());
}

// The sonagram's lower pane has no context menu; its upper pane has the
// time views' pop-up.
TEST_F(TimeView, OnlyPanesWithAMenuShowOne)
{
    ASSERT_TRUE(start());
    head = openFile(makeWave("menu.wav", 44100));
    ASSERT_NE(head, nullptr);
    selectRegion(*head, 0, 20000);
    ASSERT_EQ(tree().insertSonagram(head), 1);
    ASSERT_TRUE(waitForComputation());
    const QList<orux::View *> panes = activeFrame()->views();
    ASSERT_EQ(panes.size(), 2);

    struct Case {
        orux::View *pane;
        QString firstItem; // empty: no menu
    };
    for (const Case &c : {Case{panes[0], "Insert &Wav"}, Case{panes[1], QString()}}) {
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown = menu->actions().value(0)->text();
                menu->close();
            }
        });
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
        QApplication::sendEvent(c.pane, &request);
        QTest::qWait(10);
        EXPECT_EQ(shown, c.firstItem);
    }
}

// Printing puts exactly one page into the printer's file.
TEST_F(TimeView, PrintsOnePage)
{
    ASSERT_TRUE(start());
    ASSERT_NE(openWaveform(0, 20000), nullptr);
    const QString path = QDir::temp().filePath("view.pdf");
    app->printer().setOutputFormat(QPrinter::PdfFormat);
    app->printer().setOutputFileName(path);
    frame().commands().run(son_id::kFilePrintDirect);
    QFile printed(path);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray pdf = printed.readAll();
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
}

} // namespace
