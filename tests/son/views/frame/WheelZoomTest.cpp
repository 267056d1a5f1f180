// The mouse wheel over the head and over the time views in the running
// program: narrowing and widening around the pointer, Shift+wheel and the
// horizontal wheel moving, trackpad steps adding up to notches, the clamps
// at the file's ends and at the least region, and Backspace back to the
// region before.
#include "CHeadWnd.h"
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "CSfSon.h"
#include "CSfWav.h"
#include "CSonScrollView.h"
#include "CWavScrollView.h"
#include "ChildFrame.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kFileFrames = 44100;
constexpr QPoint kForward(0, 120);  // one notch away from the user
constexpr QPoint kBack(0, -120);    // one notch towards the user
constexpr QPoint kTiltRight(-120, 0);
constexpr QPoint kTiltLeft(120, 0);

// A region [start, end] of frames.
struct Frames {
    std::uint32_t start;
    std::uint32_t end;
};

// One wheel case: the region before, the frame the pointer stands on, the
// wheel events (angle deltas) with the keys held, and the region after.
// Where the pointer's frame decides the outcome, the ends may miss by the
// frames of a pixel; lengths and moves are exact.
struct WheelCase {
    const char *what;
    Frames before;
    std::uint32_t pointerFrame;
    std::vector<QPoint> deltas;
    Qt::KeyboardModifiers keys;
    Frames after;
};

const std::vector<QPoint> kTrackpadNotch(12, QPoint(0, 10));
const std::vector<QPoint> kTrackpadShort(11, QPoint(0, 10));

// The cases the head and the waveform window share (a one-second file).
const WheelCase kSharedCases[] = {
    {"forward narrows around the pointer", {10000, 30000}, 20000, {kForward}, {}, {12000, 28000}},
    {"back widens around the pointer", {10000, 30000}, 20000, {kBack}, {}, {7500, 32500}},
    {"the pointer's frame stays put", {10000, 30000}, 10000, {kForward}, {}, {10000, 26000}},
    {"trackpad steps make one notch", {10000, 30000}, 20000, kTrackpadNotch, {}, {12000, 28000}},
    {"trackpad steps short of a notch do nothing", {10000, 30000}, 20000, kTrackpadShort, {}, {10000, 30000}},
    {"Shift+wheel back moves later", {10000, 30000}, 20000, {kBack}, Qt::ShiftModifier, {12000, 32000}},
    {"Shift+wheel forward moves earlier", {10000, 30000}, 20000, {kForward}, Qt::ShiftModifier, {8000, 28000}},
    {"tilting right moves later", {10000, 30000}, 20000, {kTiltRight}, {}, {12000, 32000}},
    {"tilting left moves earlier", {10000, 30000}, 20000, {kTiltLeft}, {}, {8000, 28000}},
    {"moving stops at the start", {1000, 21000}, 5000, {kTiltLeft, kTiltLeft}, {}, {0, 20000}},
    {"moving stops at the end", {30000, 44000}, 40000, {kTiltRight}, {}, {30100, 44100}},
    {"widening stops at the whole file", {0, 44100}, 22050, {kBack, kBack}, {}, {0, 44100}},
    {"widening near an end stays inside", {100, 40100}, 39000, {kBack}, {}, {0, 44100}},
};

class WheelZoom : public ShellFixture {
protected:
    // Turns the wheel over widget at (x, y), one event per delta, as the
    // window system delivers them to the widget under the pointer.
    static void turn(QWidget *widget, QPoint at, const std::vector<QPoint> &deltas, Qt::KeyboardModifiers keys)
    {
        for (const QPoint &delta : deltas) {
            QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), delta, Qt::NoButton, keys, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(widget, &event);
        }
        QCoreApplication::processEvents();
    }

    CSfHead *openOneSecond()
    {
        if (!start())
            return nullptr;
        path = makeWave("wheel.wav", kFileFrames);
        return openFile(path);
    }

    // Opens an analysis of region and returns its upper pane (of class
    // Pane), shown and computed, with the focus.
    template <typename Pane>
    Pane *openView(AnalysisKind kind, Frames region)
    {
        if (!insertOver(path, int(region.start), int(region.end), kind))
            return nullptr;
        auto *view = dynamic_cast<Pane *>(activeFrame()->activeView());
        if (!view || !QTest::qWaitForWindowExposed(view) || !waitForComputation())
            return nullptr;
        QCoreApplication::processEvents();
        view->setFocus();
        return view;
    }

    // The pointer over the view's plot at frame of the region shown.
    static QPoint pointAt(const QWidget *view, const SfSpan &span, std::uint32_t frame)
    {
        const int plotWidth = view->width() - 32;
        const double share = double(frame - span.start) / double(span.length);
        return QPoint(28 + int(share * plotWidth + 0.5), view->height() / 2);
    }

    QString path;
};

// Expects the region to be after, its ends within slack frames where the
// pointer's frame decides them.
void expectRegion(Frames got, const WheelCase &c, std::uint32_t slack)
{
    EXPECT_EQ(got.end - got.start, c.after.end - c.after.start);
    EXPECT_LE(std::abs(std::int64_t(got.start) - std::int64_t(c.after.start)), std::int64_t(slack))
        << got.start << " for " << c.after.start;
}

} // namespace

TEST_F(WheelZoom, OverTheHeadTheSelectionFollowsTheWheel)
{
    CSfHead *head = openOneSecond();
    ASSERT_NE(head, nullptr);
    auto *window = dynamic_cast<CHeadWnd *>(frame().headPort()->headWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const HeadPlot plot = window->plot();
    ASSERT_FALSE(plot.empty());
    const std::uint32_t framesPerPixel = kFileFrames / std::uint32_t(plot.width()) + 1;

    std::vector<WheelCase> cases(std::begin(kSharedCases), std::end(kSharedCases));
    // The least selection keeps two pixels, so its band stays in sight.
    const std::uint32_t least = (2 * kFileFrames + plot.width() - 1) / plot.width();
    cases.push_back({"narrowing stops at two pixels", {20000, 20400}, 20200, std::vector<QPoint>(40, kForward), {},
                     {20200 - least / 2, 20200 - least / 2 + least}});
    // Nothing selected: the wheel narrows the whole file around the pointer.
    cases.push_back({"an empty selection narrows the file", {5000, 5000}, 22050, {kForward}, {}, {4410, 39690}});
    cases.push_back({"an empty selection does not move", {5000, 5000}, 22050, {kTiltRight}, {}, {5000, 5000}});

    for (const WheelCase &c : cases) {
        SCOPED_TRACE(c.what);
        selectRegion(*head, int(c.before.start), int(c.before.end));
        window->selectionChanged();
        const QPoint at = QPoint(plot.pixelOf(c.pointerFrame), plot.stripTop(0) + 2) + window->contentsRect().topLeft();
        turn(window, at, c.deltas, c.keys);
        const SfTask &selected = head->record().task;
        expectRegion({std::uint32_t(selected.start), std::uint32_t(selected.end)}, c, 2 * framesPerPixel);
        // The band shows the new selection.
        EXPECT_EQ(selected.left, plot.pixelOf(std::uint32_t(selected.start)));
        EXPECT_EQ(selected.right, plot.pixelOf(std::uint32_t(selected.end)));
    }
}

// The waveform window shows the new region at once: its data, and the head's
// band, follow the wheel.
TEST_F(WheelZoom, OverAWaveformTheRegionFollowsTheWheel)
{
    ASSERT_NE(openOneSecond(), nullptr);
    std::vector<WheelCase> cases(std::begin(kSharedCases), std::end(kSharedCases));
    cases.push_back({"narrowing stops at 32 frames", {20000, 20400}, 20200, std::vector<QPoint>(40, kForward), {},
                     {20184, 20216}});
    for (const WheelCase &c : cases) {
        SCOPED_TRACE(c.what);
        auto *view = openView<CWavScrollView>(AnalysisKind::Waveform, c.before);
        ASSERT_NE(view, nullptr);
        CSfWav &item = *view->waveform();
        const QString labelBefore = item.label();
        const std::uint32_t framesPerPixel = (c.before.end - c.before.start) / std::uint32_t(view->width() - 32) + 1;
        turn(view, pointAt(view, item.span(), c.pointerFrame), c.deltas, c.keys);
        const SfSpan &shown = item.span();
        expectRegion({shown.start, shown.end}, c, 2 * framesPerPixel);
        EXPECT_EQ(shown.length, shown.end - shown.start);
        // The display holds the new region: a short one frame by frame.
        if (shown.length < 64) {
            EXPECT_EQ(item.display().count, int(shown.length));
        }
        const SfTask &band = item.GetHead()->record().task;
        EXPECT_EQ(std::uint32_t(band.start), shown.start);
        EXPECT_EQ(std::uint32_t(band.end), shown.end);
        // The cursor starts afresh at the region's start.
        EXPECT_EQ(view->cursor().curPos, shown.start);
        // The window and its node name the region shown.
        if (c.after.start != c.before.start || c.after.end != c.before.end) {
            EXPECT_NE(item.label(), labelBefore);
        }
        EXPECT_EQ(activeFrame()->windowTitle(), item.label());
        EXPECT_EQ(tree().find(&item)->text(0), item.label());
    }
}

// Backspace goes back over whole runs of wheel turns; a click ends a run.
TEST_F(WheelZoom, BackspaceReturnsToThePreviousRegion)
{
    ASSERT_NE(openOneSecond(), nullptr);
    auto *view = openView<CWavScrollView>(AnalysisKind::Waveform, {10000, 30000});
    ASSERT_NE(view, nullptr);
    CSfWav &item = *view->waveform();
    const auto region = [&item] { return std::vector<std::uint32_t>{item.span().start, item.span().end}; };
    const std::vector<std::uint32_t> opened = region();
    const QString openedLabel = item.label();
    const QPoint middle(view->width() / 2, view->height() / 2);

    QTest::keyClick(view, Qt::Key_Backspace); // nothing to go back to
    EXPECT_EQ(region(), opened);
    turn(view, middle, {kForward}, {});
    turn(view, middle, {kForward}, {});
    turn(view, middle, {kTiltRight}, {});
    const std::vector<std::uint32_t> turned = region();
    ASSERT_NE(turned, opened);
    QTest::mouseClick(view, Qt::LeftButton, {}, middle);
    turn(view, middle, {kBack}, {});
    ASSERT_NE(region(), turned);

    const struct {
        const char *what;
        std::vector<std::uint32_t> region;
    } steps[] = {
        {"the run after the click", turned},
        {"the run before it", opened},
        {"nothing further back", opened},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        QTest::keyClick(view, Qt::Key_Backspace);
        EXPECT_EQ(region(), step.region);
        EXPECT_EQ(view->cursor().curPos, step.region[0]);
        const SfTask &band = item.GetHead()->record().task;
        EXPECT_EQ(std::uint32_t(band.start), step.region[0]);
        EXPECT_EQ(activeFrame()->windowTitle(), item.label());
    }
    EXPECT_EQ(item.label(), openedLabel);
}

// The sonagram computes the new region anew, never narrower than its FFT
// length; Backspace computes the old one again.
TEST_F(WheelZoom, OverASonagramTheRegionIsComputedAnew)
{
    ASSERT_NE(openOneSecond(), nullptr);
    auto *view = openView<CSonScrollView>(AnalysisKind::Sonagram, {10000, 30000});
    ASSERT_NE(view, nullptr);
    CSfSon &item = *view->sonagram();
    const auto lfft = std::uint32_t(item.params().Lfft);
    ASSERT_GT(lfft, 0u);
    const QPoint middle(view->width() / 2, view->height() / 4);

    const struct {
        const char *what;
        std::vector<QPoint> deltas;
        std::uint32_t length;
    } cases[] = {
        {"one notch forward", {kForward}, 16000},
        {"many notches stop at one FFT length", std::vector<QPoint>(60, kForward), lfft},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QPoint &delta : c.deltas) {
            turn(view, middle, {delta}, {});
            ASSERT_TRUE(waitForComputation());
        }
        EXPECT_EQ(item.span().length, c.length);
        EXPECT_FALSE(view->computing());
        EXPECT_FALSE(view->image().isNull());
        EXPECT_EQ(view->cursor().curPos, item.span().start);
    }
    QTest::keyClick(view, Qt::Key_Backspace);
    ASSERT_TRUE(waitForComputation());
    EXPECT_EQ(item.span().start, 10000u);
    EXPECT_EQ(item.span().end, 30000u);
    EXPECT_FALSE(view->image().isNull());
}
