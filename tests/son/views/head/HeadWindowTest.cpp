// The head window in the running program: clicks and drags, the key table,
// the status and play texts, the method, information and task commands, the
// band in a grabbed picture, and the cursor following playback on the
// simulated device.
#include "CCommandTable.h"
#include "CHeadWnd.h"
#include "CMainFrame.h"
#include "CProjectBar.h"
#include "ChildFrame.h"
#include "CSfHead.h"
#include "PlayPositionEvent.h"
#include "ShellFixture.h"
#include "resources/son/CommandIds.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdlib>

using namespace son_view;
using orux::audio::AudioDirection;

namespace {

class HeadWindow : public ShellFixture {
protected:
    // Starts the program and opens a second of channels channels; false
    // when that fails.
    bool open(int channels)
    {
        if (!start())
            return false;
        path = makeWave("head.wav", 44100, channels);
        head = openFile(path);
        if (!head || !window())
            return false;
        window()->setFocus();
        if (!QTest::qWaitForWindowExposed(window()))
            return false;
        window()->repaint(); // the file is drawn before the user acts on it
        return !window()->plot().empty();
    }

    CHeadWnd *window() const { return dynamic_cast<CHeadWnd *>(frame().headPort()->headWindow()); }
    SfTask &task() const { return head->record().task; }
    HeadPlot plot() const { return window()->plot(); }

    // A mouse event at (x, y) of the client area as the window system
    // delivers it; left: the left button is held.
    void mouse(QEvent::Type type, int x, int y, bool left, Qt::KeyboardModifiers keys = {}) const
    {
        const QPoint at = QPoint(x, y) + window()->contentsRect().topLeft();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, window()->mapToGlobal(at), button, left ? Qt::LeftButton : Qt::NoButton, keys);
        QApplication::sendEvent(window(), &event);
    }
    void click(int x, int y, Qt::KeyboardModifiers keys = {}) const
    {
        mouse(QEvent::MouseButtonPress, x, y, true, keys);
        mouse(QEvent::MouseButtonRelease, x, y, false, keys);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(window(), Qt::Key(key), modifiers);
    }
    int middleOf(int channel) const { return (plot().stripTop(channel) + plot().stripBottom(channel)) / 2; }

    QString path;
    CSfHead *head = nullptr;
};

// The lowest rows of a strip belong to it: the last strip's to the last
// channel, the first strip's to channel 0.
TEST_F(HeadWindow, ClickSelectsTheChannelOfItsStrip)
{
    ASSERT_TRUE(open(3));
    const struct {
        int row;
        int channel;
    } cases[] = {
        {plot().bottom() - 1, 2},
        {plot().stripBottom(0) - 1, 0},
        {plot().stripTop(1), 1},
    };
    for (const auto &c : cases) {
        click(100, c.row);
        EXPECT_EQ(task().channel, c.channel) << "row " << c.row;
        EXPECT_EQ(task().playCursor, 100);
        EXPECT_EQ(task().left, 100);
        EXPECT_EQ(task().right, 100);
    }
}

TEST_F(HeadWindow, UpOnChannelZeroOfThreeSelectsTheLast)
{
    ASSERT_TRUE(open(3));
    key(Qt::Key_Up);
    EXPECT_EQ(task().channel, 2);
    key(Qt::Key_Down);
    EXPECT_EQ(task().channel, 0);
}

// A region typed in the task dialog keeps its exact frames while the mouse
// passes over the head without a button and while Down and Up change the
// channel; the region can still be analysed afterwards.
TEST_F(HeadWindow, ExactRegionSurvivesMovesAndChannelKeys)
{
    hooks.task = [](QWidget *, TaskRegion &region) {
        region.start = 1000;
        region.end = 5000;
        return true;
    };
    ASSERT_TRUE(open(2));
    frame().commands().run(son_id::kHeadTask);
    window()->repaint();
    for (const int x : {plot().left() + 1, task().left, task().right, 300, plot().right() - 1})
        mouse(QEvent::MouseMove, x, middleOf(1), false);
    key(Qt::Key_Down);
    EXPECT_EQ(task().channel, 1);
    key(Qt::Key_Up);
    EXPECT_EQ(task().start, 1000);
    EXPECT_EQ(task().end, 5000);
    EXPECT_EQ(task().channel, 0);

    frame().commands().run(son_id::kHeadInsertWav);
    EXPECT_EQ(windowCount(), 1);
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(HeadWindow, ShiftHomeMovesTheCursorShiftEndLeavesIt)
{
    ASSERT_TRUE(open(1));
    click(150, middleOf(0));
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(task().playCursor, 150);
    EXPECT_EQ(task().left, 150);
    EXPECT_EQ(task().right, plot().right());
    EXPECT_EQ(task().end, 44100);

    click(150, middleOf(0));
    key(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(task().playCursor, plot().left());
    EXPECT_EQ(task().left, plot().left());
    EXPECT_EQ(task().right, 150);
    EXPECT_EQ(task().start, 0);
}

// Shift+F6 loops the selection and plays nothing when it is empty; the main
// window's pane switching never sees the key.
TEST_F(HeadWindow, ShiftF6PlaysOnlyASelection)
{
    ASSERT_TRUE(open(2));
    click(150, middleOf(0));
    key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(backend.outputOpenings(), 0);

    mouse(QEvent::MouseMove, 300, middleOf(0), true);
    ASSERT_LT(task().start, task().end);
    key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(backend.outputOpenings(), 1);
    EXPECT_TRUE(backend.waitForQueued(AudioDirection::Output, 1, std::chrono::seconds(10)));
    key(Qt::Key_Escape);
}

// The edge grabbed at the press stays the dragged one, also past the other.
TEST_F(HeadWindow, DraggedEdgeCrossesTheOtherAndStaysActive)
{
    ASSERT_TRUE(open(1));
    const int y = middleOf(0);
    mouse(QEvent::MouseButtonPress, 100, y, true);
    mouse(QEvent::MouseMove, 200, y, true);
    EXPECT_EQ(task().left, 100);
    EXPECT_EQ(task().right, 200);
    EXPECT_EQ(task().flags & (CF_EDGE_START | CF_EDGE_END), CF_EDGE_END);

    mouse(QEvent::MouseMove, 50, y, true); // far past the start edge
    EXPECT_EQ(task().left, 50);
    EXPECT_EQ(task().right, 100);
    EXPECT_EQ(task().flags & (CF_EDGE_START | CF_EDGE_END), CF_EDGE_START);
    mouse(QEvent::MouseMove, 40, y, true);
    EXPECT_EQ(task().left, 40);
    EXPECT_EQ(task().right, 100);
    EXPECT_LT(task().start, task().end);
    EXPECT_EQ(std::uint32_t(task().start), plot().frameAt(40));
}

TEST_F(HeadWindow, StatusTextAfterAClick)
{
    ASSERT_TRUE(open(2));
    click(122, middleOf(1));
    const QString expected = QStringLiteral("\r\nChan: 1\tTotal:  1.000s\r\nStart:\t[0100] %1\r\nEnd:\t[0100] %1\r\n"
                                            "Length:\t[0000] 0.000s")
                                 .arg(QString::number(plot().frameAt(122) / 44100.0, 'f', 3) + "s");
    EXPECT_TRUE(frame().infoText().endsWith(expected)) << frame().infoText().toStdString();
    EXPECT_TRUE(frame().infoText().startsWith(QString::fromUtf8(path.right(25).toUtf8()).prepend("/...")))
        << frame().infoText().toStdString();
}

// A click anywhere into the head shows the head's text at once, whatever
// analysis window had the panel before, with no mouse move after it: in the
// plot (with the click's selection), on the time axis below it and in the
// margin left of it (the selection as it was).
TEST_F(HeadWindow, ClickShowsTheHeadTextAtOnce)
{
    ASSERT_TRUE(open(1));
    const struct {
        const char *where;
        int x, y;
    } clicks[] = {
        {"in the plot", 150, middleOf(0)},
        {"on the time axis", 200, plot().bottom() + 8},
        {"in the left margin", 6, middleOf(0)},
    };
    for (AnalysisKind kind : {AnalysisKind::Waveform, AnalysisKind::Sonagram, AnalysisKind::Spectrum}) {
        selectRegion(*head, 0, 22050);
        ASSERT_TRUE(insertOver(path, 0, 22050, kind));
        ASSERT_TRUE(waitForComputation());
        for (const auto &click : clicks) {
            SCOPED_TRACE(testing::Message() << int(kind) << " " << click.where);
            QWidget *view = activeFrame()->activeView();
            QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
            QTest::qWait(20);
            ASSERT_FALSE(frame().infoText().contains("Total:")) << "the analysis window shows its own text";

            QTest::mouseClick(window(), Qt::LeftButton, {}, window()->contentsRect().topLeft() + QPoint(click.x, click.y));
            QTest::qWait(20);
            const QString shown = frame().infoText();
            EXPECT_TRUE(shown.contains(QStringLiteral("Start:\t[%1]").arg(task().left - 22, 4, 10, QLatin1Char('0'))))
                << shown.toStdString();
            EXPECT_LE(std::abs(task().left - 150), 1) << "the selection of the click in the plot";
            EXPECT_EQ(frame().projectBar()->infoEdit().toPlainText(), QString(shown).replace("\r\n", "\n"));
        }
    }
}

// A play position of the current file shows "PLAY" and moves the cursor;
// one of another file changes nothing.
TEST_F(HeadWindow, PlayPositionMovesTheCursor)
{
    ASSERT_TRUE(open(1));
    PlayPositionEvent other(PlayCode::Refresh, {head->record().fd + 1, 0.5});
    QApplication::sendEvent(window(), &other);
    EXPECT_NE(frame().infoText(), "PLAY 0.5s");

    PlayPositionEvent played(PlayCode::Refresh, {head->record().fd, 0.5});
    QApplication::sendEvent(window(), &played);
    EXPECT_EQ(frame().infoText(), "PLAY 0.5s");
    EXPECT_EQ(task().playCursor, plot().pixelOfPlayTime(0.5, 44100));
}

// "&Rms" and "&Wav" write their id into the cache beside the file.
TEST_F(HeadWindow, MethodIsStoredInTheOverviewCache)
{
    ASSERT_TRUE(open(1));
    QString cache = path;
    cache.replace(".wav", ".sfv");
    for (int method : {son_id::kHeadMethodRms, son_id::kHeadMethodWav}) {
        frame().commands().run(method);
        EXPECT_EQ(head->record().headMethod, method);
        QFile file(cache);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_GE(bytes.size(), 16);
        const char stored[] = {char(method & 0xff), char(method >> 8), 0, 0};
        const QByteArray expected(stored, 4);
        EXPECT_EQ(bytes.mid(12, 4), expected);
    }
}

// The band inverts exactly the selection over the strip of its channel.
TEST_F(HeadWindow, GrabbedPictureShowsTheBandOnItsChannel)
{
    ASSERT_TRUE(open(2));
    selectRegion(*head, 0, 0, 1);
    const QImage plain = window()->grab().toImage();
    selectRegion(*head, 11025, 33075, 1);
    const QImage banded = window()->grab().toImage();
    const QPoint origin = window()->contentsRect().topLeft();
    const int left = plot().pixelOf(11025);
    const int right = plot().pixelOf(33075);
    int inverted = 0;
    int kept = 0;
    for (int y = plot().top(); y < plot().bottom(); ++y)
        for (int x = plot().left(); x < plot().right(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            const bool inBand = x >= left && x < right && y >= plot().bandTop(1) && y < plot().bandBottom(1);
            const QRgb expected = inBand ? (~plain.pixel(at) & 0xffffff) : (plain.pixel(at) & 0xffffff);
            if ((banded.pixel(at) & 0xffffff) == expected)
                ++(inBand ? inverted : kept);
        }
    EXPECT_EQ(inverted, (right - left) * (plot().bandBottom(1) - plot().bandTop(1)));
    EXPECT_EQ(kept, plot().width() * plot().height() - inverted);
}

TEST_F(HeadWindow, InformationAndTaskCommands)
{
    TaskRegion shown;
    hooks.task = [&shown](QWidget *, TaskRegion &region) {
        shown = region;
        region.start = 4410;
        region.end = 22050;
        return true;
    };
    ASSERT_TRUE(open(2));
    selectRegion(*head, 100, 200, 1);
    frame().commands().run(son_id::kHeadTask);
    EXPECT_EQ(shown.maximum, 44100);
    EXPECT_EQ(shown.start, 100);
    EXPECT_EQ(shown.length, 100);
    EXPECT_EQ(task().start, 4410);
    EXPECT_EQ(task().end, 22050);
    EXPECT_EQ(task().left, plot().pixelOf(4410));
    EXPECT_EQ(QApplication::focusWidget(), window());

    frame().commands().run(son_id::kHeadShowInfo);
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_NE(shownTexts()[0].find("\nFmt:\tWAVE\nSr:\t44100\nNch:\t2\nBps:\t2\nLen:\t1s\n\n"
                                   "Start:\t0.1s\nEnd:\t0.5s\nChan:\t1\n\ndTime:\t"),
              std::string::npos);
}

// The context menu asked for by the keyboard is the head menu.
TEST_F(HeadWindow, ContextMenuIsTheHeadMenu)
{
    ASSERT_TRUE(open(1));
    QString first;
    QTimer::singleShot(0, [&first] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            first = menu->actions().value(0)->text();
            menu->close();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
    QApplication::sendEvent(window(), &request);
    EXPECT_EQ(first, "Insert &Wav");
}

// Enter plays the whole file; the cursor follows the simulated device's clock.
TEST_F(HeadWindow, CursorFollowsPlayback)
{
    ASSERT_TRUE(open(2));
    key(Qt::Key_Return);
    int last = task().playCursor;
    int moves = 0;
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    while (moves < 3 && !deadline.hasExpired()) {
        if (backend.waitForQueued(AudioDirection::Output, 1, std::chrono::milliseconds(2)))
            backend.advance(4410);
        QCoreApplication::processEvents();
        if (task().playCursor > last) {
            last = task().playCursor;
            ++moves;
        }
    }
    EXPECT_EQ(moves, 3);
    EXPECT_TRUE(frame().infoText().startsWith("PLAY ")) << frame().infoText().toStdString();
    key(Qt::Key_Escape);
}

} // namespace
