// A file with two labelled cue points, opened as the user opens it: its
// marks stand at the cues' pixel columns in the head bar and in a waveform
// window over part of it, and the information box lists their labels.
#include "CCommandTable.h"
#include "CHeadWnd.h"
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "CWavScrollView.h"
#include "ChildFrame.h"
#include "MetadataFixtures.h"
#include "ShellFixture.h"
#include "resources/son/CommandIds.h"
#include "resources/son/MetadataTexts.h"
#include "resources/son/ViewLayout.h"

#include <QImage>
#include <QTest>

#include <vector>

namespace {

constexpr uint32_t kRate = 44100;
constexpr uint32_t kFirstCue = 11025;
constexpr uint32_t kSecondCue = 30000;

// The columns from left up to right of row y that show the cue colour.
std::vector<int> cueColumns(const QImage &picture, int left, int right, int y)
{
    std::vector<int> columns;
    for (int x = left; x < right; ++x) {
        if ((picture.pixel(x, y) & 0xffffff) == son_metadata::kCueMarkRgb)
            columns.push_back(x);
    }
    return columns;
}

// Whether a label is drawn right of the mark at x, in the plot's top rows:
// pixels tinted with the cue colour (its text is smoothed into the white).
bool labelRightOf(const QImage &picture, int x, int top)
{
    int tinted = 0;
    for (int y = top + 1; y < top + 14; ++y) {
        for (int column = x + 1; column < x + 40; ++column) {
            const QRgb p = picture.pixel(column, y);
            tinted += qBlue(p) > qRed(p) + 48 && qBlue(p) > qGreen(p) + 48;
        }
    }
    return tinted >= 5;
}

class CueMarksWindow : public ShellFixture {};

TEST_F(CueMarksWindow, MarksStandAtTheCuesAndTheInformationNamesThem)
{
    ASSERT_TRUE(start());
    WaveFmt fmt;
    fmt.channels = 1;
    const QString path = QString::fromStdString(writeTempFile(
        "cues.wav", waveFile({fmtChunk(fmt), riffChunk("data", Bytes(2 * kRate, 0)),
                              labelledCues({{kFirstCue, "Gap 10 frames"}, {kSecondCue, "Owl"}})})));
    CSfHead *head = openFile(path);
    ASSERT_NE(head, nullptr);

    auto *headWindow = dynamic_cast<CHeadWnd *>(frame().headPort()->headWindow());
    ASSERT_NE(headWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(headWindow));
    const HeadPlot strip = headWindow->plot();
    const QPoint origin = headWindow->contentsRect().topLeft();
    const QImage headPicture = headWindow->grab().toImage();
    const int headRow = origin.y() + (strip.stripTop(0) + 3 * strip.stripBottom(0)) / 4;
    const auto headColumn = [&](uint32_t frame) {
        return origin.x() + strip.left() + int(int64_t{frame} * strip.width() / kRate);
    };
    EXPECT_EQ(cueColumns(headPicture, origin.x() + strip.left(), origin.x() + strip.right(), headRow),
              (std::vector<int>{headColumn(kFirstCue), headColumn(kSecondCue)}));
    for (const uint32_t frame : {kFirstCue, kSecondCue})
        EXPECT_TRUE(labelRightOf(headPicture, headColumn(frame), origin.y() + strip.top())) << frame;

    frame().commands().run(son_id::kHeadShowInfo);
    ASSERT_EQ(shownTexts().size(), 1u);
    EXPECT_TRUE(shownTexts()[0].ends_with("\n\nCues\nCue 1:\t11025 (0.25s)\tGap 10 frames"
                                          "\nCue 2:\t30000 (0.680272s)\tOwl"))
        << shownTexts()[0];

    // A waveform window over 10000 ... 32000 puts the cues at their offsets in it.
    selectRegion(*head, 10000, 32000);
    ASSERT_EQ(tree().insertWaveform(head), 1);
    auto *view = dynamic_cast<CWavScrollView *>(activeFrame()->activeView());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    const QRect plot = view->rect().adjusted(son_view::kPlotLeft, son_view::kPlotTop, -son_view::kPlotRight,
                                             -son_view::kPlotBottom);
    const QImage wavePicture = view->grab().toImage();
    const auto waveColumn = [&](uint32_t frame) { return plot.left() + int((frame - 10000) * plot.width() / 22000); };
    EXPECT_EQ(cueColumns(wavePicture, plot.left(), plot.right(), plot.bottom() - 3),
              (std::vector<int>{waveColumn(kFirstCue), waveColumn(kSecondCue)}));
    for (const uint32_t frame : {kFirstCue, kSecondCue})
        EXPECT_TRUE(labelRightOf(wavePicture, waveColumn(frame), plot.top())) << frame;
}

} // namespace
