// A file of more than 2^31 frames in the running program: the head bar draws
// the tone that lies past frame 2^31 and byte 4 GiB where it is, a sonagram
// over a region dragged around it finds it, and the status text and the SON
// line give its true time.
#include "SonWindowFixture.h"
#include "../InkedPicture.h"

#include "CDataLog.h"
#include "CHeadWnd.h"
#include "CMainFrame.h"
#include "HeadWindowPort.h"
#include "LongSparseSound.h"
#include "SonagramComputation.h"
#include "toolkit/CommaNumber.h"
#include "toolkit/TimeNotation.h"

#include <QFile>

#include <algorithm>

namespace {

using namespace long_sparse;

class LongFile : public SonWindow {
protected:
    CHeadWnd *headWindow() const { return dynamic_cast<CHeadWnd *>(frame().headPort()->headWindow()); }

    // A drag in the head window from x0 to x1 at row y, as the window
    // system delivers it.
    void drag(int x0, int x1, int y) const
    {
        QWidget *w = headWindow();
        const auto send = [w](QEvent::Type type, int x, int row, Qt::MouseButton button, Qt::MouseButtons held) {
            const QPoint at = w->contentsRect().topLeft() + QPoint(x, row);
            QMouseEvent event(type, at, w->mapToGlobal(at), button, held, {});
            QApplication::sendEvent(w, &event);
        };
        send(QEvent::MouseButtonPress, x0, y, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, x1, y, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, x1, y, Qt::LeftButton, {});
    }

    std::string logText() const
    {
        QFile file(QString::fromStdString(app->dataLog().path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

TEST_F(LongFile, ToneBeyondFrameTwoToTheThirtyFirstIsDrawnAnalysedAndLoggedAtItsTime)
{
    const std::string path = makeLongSparseAu("long.au");
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(start());
    CSfHead *head = openFile(QString::fromStdString(path));
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(head->record().len, kFrames);

    // The head bar: the tone reaches the top quarter of the strip in its own
    // pixel column only.
    CHeadWnd *bar = headWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    bar->repaint();
    const HeadPlot plot = bar->plot();
    ASSERT_FALSE(plot.empty());
    const int toneX = plot.pixelOf(std::uint32_t(kToneFrame));
    const QImage picture = bar->grab().toImage();
    const QPoint at = bar->contentsRect().topLeft();
    const int top = at.y() + plot.stripTop(0) + 1;
    const int quarter = top + (plot.stripBottom(0) - plot.stripTop(0)) / 4;
    EXPECT_TRUE(inked(picture, at.x() + toneX - 1, top, at.x() + toneX + 2, quarter)) << "tone at pixel " << toneX;
    EXPECT_FALSE(inked(picture, at.x() + plot.left() + 2, top, at.x() + toneX - 2, quarter)) << "silence before it";

    // A sonagram over the few pixels around it.
    drag(toneX - 1, toneX + 2, (plot.stripTop(0) + plot.stripBottom(0)) / 2);
    ASSERT_NE(head->record().task.start, head->record().task.end) << "the drag selects";
    ASSERT_EQ(tree().insertSonagram(head), 1);
    view = paneOf<CSonScrollView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    ASSERT_TRUE(waitForComputation());
    const SfSpan span = item().span();
    ASSERT_LT(span.start, kToneFrame);
    ASSERT_GT(span.end, kToneFrame + kToneFrames);

    // Its loudest column is the tone's.
    const SfRmsRecord &curve = rms();
    ASSERT_GT(curve.count, 0);
    const float *values = curve.values.get();
    const int loudest = int(std::max_element(values, values + curve.count) - values);
    const SfAnalysisRegion region{span.start, span.end, 0};
    const std::int64_t columnFrame = sfSonagramColumnFrame(loudest, curve.count, region);
    EXPECT_GE(columnFrame, kToneFrame - item().params().Lfft);
    EXPECT_LT(columnFrame, kToneFrame + kToneFrames);

    // The cursor on it: the status text and the SON line give its time.
    const int x = 28 + int(double(kToneFrame + kToneFrames / 2 - span.start) / (span.end - span.start) *
                           plotWidthOf(view));
    click(view, x);
    const std::uint32_t cursor = view->cursor().curPos;
    EXPECT_NEAR(double(cursor), double(kToneFrame + kToneFrames / 2), double(span.end - span.start) / plotWidthOf(view));
    const std::string shown = sfFramesToTime(cursor, float(long_sparse::kRate), 1);
    EXPECT_NE(frame().infoText().toStdString().find(shown.substr(0, shown.size() - 5)), std::string::npos)
        << frame().infoText().toStdString() << "\nwant " << shown;
    const std::string before = logText();
    press(Qt::Key_W);
    const std::string line = logText().substr(before.size());
    EXPECT_NE(line.find("\t" + sfCommaNumber(double(cursor) / long_sparse::kRate, 3) + "\t"), std::string::npos) << line;
}

} // namespace
