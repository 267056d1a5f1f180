// Sonagram and spectrum windows whose computation takes long, in the
// running program: Esc cancels at once and says so, closing the window
// stops it and takes its progress text back, and keys pressed meanwhile do
// nothing, neither then nor once it has ended.
#include "CDataLog.h"
#include "CFftScrollView.h"
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfFft.h"
#include "CSfHead.h"
#include "CSfParam.h"
#include "CSfSon.h"
#include "CSonScrollView.h"
#include "ChildFrame.h"
#include "ShellFixture.h"
#include "SoundFixtures.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <cstdint>
#include <string>

namespace {

constexpr int kRate = 8000;
constexpr std::uint32_t kHour = 3600u * kRate;

struct Case {
    AnalysisKind kind;
    const char *name;
    const char *cancelled; // the info text after Esc
};

const Case kKinds[] = {
    {AnalysisKind::Sonagram, "sonagram", "SON cancelled"},
    {AnalysisKind::Spectrum, "spectrum", "FFT cancelled"},
};

class LongComputation : public ShellFixture {
protected:
    // Starts the program and opens a window of kind whose computation takes
    // long: a sonagram of transforms of lfft frames, or a spectrum averaged
    // over every frame of frames frames. Its upper pane, still computing.
    orux::View *open(AnalysisKind kind, int lfft, std::uint32_t frames)
    {
        if (!app && !start())
            return nullptr;
        SfSpecParams &son = app->params().sonagramRecord();
        son.Lfft = son.Lwdw = lfft;
        son.Fmax = 100; // few rows: the time goes into the transforms, not the memory
        SfSpecParams &fft = app->params().spectrumRecord();
        fft.Lfft = fft.Lwdw = 256;
        fft.Shift = 1;
        fft.Fmin = 0;
        if (!insertOver(QString::fromStdString(writeSilentMono16Wave("long.wav", frames, kRate)), 0, int(frames), kind))
            return nullptr;
        orux::View *pane = activeFrame()->views().value(0);
        if (!pane || !QTest::qWaitForWindowExposed(pane))
            return nullptr;
        return pane;
    }

    static bool waits(const QWidget *pane) { return pane->cursor().shape() == Qt::WaitCursor; }
    std::string info() const { return frame().infoText().toStdString(); }
    bool showsProgress() const { return info().ends_with(" Proz."); }
    std::string logText() const
    {
        QFile file(QString::fromStdString(app->dataLog().path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

// Esc in the computing window stops the computation before the key returns:
// the window stays, shows nothing, says so, and waits no longer. Also when
// the user went elsewhere and came back with a click into the lower pane.
TEST_F(LongComputation, EscCancelsAtOnce)
{
    for (const Case &c : kKinds) {
        for (const bool comeBack : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (comeBack ? " after a click into the lower pane" : ""));
            orux::View *pane = open(c.kind, 1 << 20, kHour);
            ASSERT_NE(pane, nullptr);
            ASSERT_TRUE(waits(pane));
            EXPECT_TRUE(QTest::qWaitFor([this] { return showsProgress(); }, 10000)) << info();
            if (comeBack) {
                QWidget *lower = activeFrame()->views().value(1);
                ASSERT_NE(lower, nullptr);
                clickNode(tree().topLevelItem(0));
                ASSERT_EQ(QApplication::focusWidget(), &tree());
                QTest::mouseClick(lower, Qt::LeftButton, {}, lower->rect().center());
            }
            press(Qt::Key_Escape);
            EXPECT_FALSE(waits(pane));
            EXPECT_EQ(info(), c.cancelled);
            EXPECT_EQ(windowCount(), 1);
            if (auto *sonagram = dynamic_cast<CSonScrollView *>(pane)) {
                EXPECT_TRUE(sonagram->image().isNull());
                EXPECT_EQ(sonagram->sonagram()->rms().count, 0);
            }
            if (auto *spectrum = dynamic_cast<CFftScrollView *>(pane)) {
                EXPECT_EQ(spectrum->spectrum()->params().spectrum, nullptr);
            }
            // The empty window's keys stay harmless.
            const std::string logged = logText();
            QTest::qWait(100);
            press(Qt::Key_W);
            EXPECT_EQ(logText(), logged);
            stop();
        }
    }
}

// The window closed by the user, or with its item removed from the tree,
// stops computing, and its progress text does not outlive it.
TEST_F(LongComputation, ClosingTheWindowTakesItsProgressAlong)
{
    enum class Close { Window, TreeItem };
    for (const Case &c : kKinds) {
        for (const Close how : {Close::Window, Close::TreeItem}) {
            SCOPED_TRACE(std::string(c.name) + (how == Close::Window ? " window closed" : " item removed"));
            orux::View *pane = open(c.kind, 1 << 20, kHour);
            ASSERT_NE(pane, nullptr);
            ASSERT_TRUE(waits(pane));
            ASSERT_TRUE(QTest::qWaitFor([this] { return showsProgress(); }, 10000)) << info();
            if (how == Close::Window) {
                activeFrame()->close();
            } else {
                QTreeWidgetItem *node = tree().findFile(QString::fromStdString(tree().currentHead()->record().name));
                ASSERT_NE(node, nullptr);
                ASSERT_EQ(node->childCount(), 1);
                clickNode(node->child(0));
                press(Qt::Key_Delete);
            }
            flushDeletions();
            QTest::qWait(100);
            EXPECT_EQ(windowCount(), 0);
            EXPECT_FALSE(showsProgress()) << info();
            stop();
        }
    }
}

// W and Right pressed while the window computes neither write a line nor
// move the cursor, then or after the computation has ended by itself.
TEST_F(LongComputation, KeysPressedMeanwhileAreDropped)
{
    const struct {
        Case kind;
        int lfft;
        std::uint32_t frames;
    } cases[] = {
        {kKinds[0], 1 << 15, kRate},
        {kKinds[1], 256, 20u * kRate},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.name);
        orux::View *pane = open(c.kind.kind, c.lfft, c.frames);
        ASSERT_NE(pane, nullptr);
        const std::string logged = logText();
        press(Qt::Key_W);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        EXPECT_TRUE(waits(pane)) << "the computation ended before the keys; make it longer";
        ASSERT_TRUE(QTest::qWaitFor([pane] { return !waits(pane); }, 120000));
        QCoreApplication::processEvents();
        EXPECT_EQ(logText(), logged);
        if (auto *sonagram = dynamic_cast<CSonScrollView *>(pane)) {
            EXPECT_FALSE(sonagram->image().isNull());
            EXPECT_EQ(sonagram->cursor().curPos, 0u);
            EXPECT_EQ(sonagram->cursor().curX, 28);
        }
        if (auto *spectrum = dynamic_cast<CFftScrollView *>(pane)) {
            EXPECT_NE(spectrum->spectrum()->params().spectrum, nullptr);
            EXPECT_EQ(spectrum->cursor().bin, 0);
        }
        stop();
    }
}

} // namespace
