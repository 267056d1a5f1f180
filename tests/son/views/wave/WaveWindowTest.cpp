// The waveform window in the running program: every frame of a short
// region, min/max pairs and peak jumps on a long one, the shared Space
// toggle, the block's frequency and the status texts, playback moving the
// cursor on the simulated device, and the block inverted in a grabbed image.
#include "CCommandTable.h"
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "CSfWav.h"
#include "CWavScrollView.h"
#include "ChildFrame.h"
#include "../InkedPicture.h"
#include "PrintFrame.h"
#include "ShellFixture.h"
#include "SoundFixtures.h"
#include "SfWavDisplay.h"
#include "WavePrintPage.h"
#include "resources/son/CommandIds.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

using orux::audio::AudioDirection;

namespace {

constexpr int kRate = 44100;

// 16-bit mono samples of a tone of period frames, its level swelling and
// fading every swell frames (none when 0).
std::vector<int> tone(int frames, int period, int swell = 0)
{
    std::vector<int> samples;
    for (int n = 0; n < frames; ++n) {
        const double level = swell ? 0.5 + 0.5 * std::sin(2 * std::numbers::pi * n / swell) : 1.0;
        samples.push_back(int(std::lround(16000.0 * level * std::sin(2 * std::numbers::pi * n / period))));
    }
    return samples;
}

QString writeWave(const std::string &name, const std::vector<int> &samples)
{
    return QString::fromStdString(writeMono16Wave(name, samples, kRate));
}

class WaveWindow : public ShellFixture {
protected:
    // Starts the program and shows start … end of path in a waveform window
    // whose plot is plotWidth pixels wide (0: as it opens).
    CWavScrollView *show(const QString &path, int first, int end, int plotWidth = 0)
    {
        if ((!app && !start()) || !insertOver(path, first, end, AnalysisKind::Waveform))
            return nullptr;
        view = dynamic_cast<CWavScrollView *>(activeFrame()->activeView());
        if (!view || !QTest::qWaitForWindowExposed(view))
            return nullptr;
        if (plotWidth > 0) {
            activeFrame()->resize(activeFrame()->size() + QSize(plotWidth - view->points().plotWidth(), 0));
            QCoreApplication::processEvents();
        }
        view->setFocus();
        return view;
    }

    void key(int code, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyClick(view, Qt::Key(code), modifiers); }

    void click(int x) const
    {
        const QPoint at(x, view->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(view, &press);
    }

    const SfWavDisplay &display() const { return view->waveform()->display(); }
    const SfTask &task() const { return view->waveform()->task(); }

    static int screenWidth() { return QGuiApplication::primaryScreen()->size().width(); }

    CWavScrollView *view = nullptr;
};

// A region shorter than twice the screen shows every frame, and the cursor
// index is the frame's offset from the region's start.
TEST_F(WaveWindow, ShortRegionShowsEveryFrame)
{
    const std::vector<int> samples = tone(kRate / 10, 100);
    ASSERT_NE(show(writeWave("short.wav", samples), 1000, 1100, 400), nullptr);
    ASSERT_EQ(view->points().plotWidth(), 400);
    ASSERT_EQ(display().count, 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(display().data[i], float(samples[std::size_t(1000 + i)])) << i;

    struct Step {
        int key;
        int presses;
        int index;
    } steps[] = {{Qt::Key_End, 1, 99}, {Qt::Key_Home, 1, 0}, {Qt::Key_Right, 37, 37}, {Qt::Key_Left, 2, 35}};
    for (const Step &s : steps) {
        for (int k = 0; k < s.presses; ++k)
            key(s.key);
        EXPECT_EQ(view->cursorIndex(), s.index);
        EXPECT_EQ(view->cursor().curPos, 1000u + unsigned(s.index));
        EXPECT_EQ(task().reserved[1], 1000 + s.index);
        EXPECT_EQ(task().reserved[2], s.index);
    }
    click(view->points().pixelOf(42) + 2); // between points: snapped to the one on the left
    EXPECT_EQ(view->cursorIndex(), 42);
    EXPECT_EQ(view->cursor().curX, view->points().pixelOf(42));
    EXPECT_EQ(view->cursor().curPos, 1042u);
}

// A long region gives 2 x screen-width values in min/max pairs; Ctrl+Right
// and Ctrl+Left jump between peaks of the envelope at the display's stride.
TEST_F(WaveWindow, LongRegionShowsPairsAndJumpsBetweenPeaks)
{
    const std::vector<int> samples = tone(kRate, 100, 4410);
    ASSERT_NE(show(writeWave("long.wav", samples), 0, kRate), nullptr);
    const int count = 2 * screenWidth();
    ASSERT_EQ(display().count, count);
    const int chunk = kRate * 2 / count;
    const auto [low, high] = std::minmax_element(samples.begin(), samples.begin() + chunk);
    EXPECT_EQ(display().data[0], float(*low));
    EXPECT_EQ(display().data[1], float(*high));
    for (int i = 0; i + 1 < count; i += 2)
        ASSERT_LE(display().data[i], display().data[i + 1]) << i;

    const float *v = display().data.get();
    const int stride = view->points().stride();
    ASSERT_GT(stride, 1) << "the plot is narrower than the data";
    const auto isPeak = [&](int k) { return v[k] > v[k - stride] && v[k] >= v[k + stride]; };
    key(Qt::Key_Right, Qt::ControlModifier);
    const int first = view->cursorIndex();
    ASSERT_GT(first, 0);
    EXPECT_EQ(first % stride, 0);
    EXPECT_TRUE(isPeak(first));
    for (int k = stride; k < first; k += stride)
        EXPECT_FALSE(isPeak(k)) << "skipped a peak at " << k;
    key(Qt::Key_Right, Qt::ControlModifier);
    const int second = view->cursorIndex();
    EXPECT_GT(second, first);
    EXPECT_TRUE(isPeak(second));
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(view->cursorIndex(), first);
    EXPECT_EQ(view->cursor().curX, view->points().pixelOf(first));
}

// The toggle all waveform windows share lets the first Space after start
// play, as in the sonagram and the head; the next Space stops. A new program
// run starts afresh. All windows share it: after a Space that played in one
// window, the first Space in another stops.
TEST_F(WaveWindow, FirstSpacePlaysAndTheToggleIsShared)
{
    const QString path = writeWave("space.wav", tone(kRate, 100));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_NE(show(path, 0, kRate), nullptr);
        const int openings = backend.outputOpenings();
        key(Qt::Key_Space);
        EXPECT_EQ(backend.outputOpenings(), openings + 1) << "the first Space plays";
        key(Qt::Key_Space);
        EXPECT_FALSE(backend.openFormat(AudioDirection::Output)) << "the second Space stops";
        key(Qt::Key_Space);
        EXPECT_TRUE(backend.openFormat(AudioDirection::Output)) << "the third plays again";
        stop();
    }
    CWavScrollView *first = show(path, 0, kRate);
    ASSERT_NE(first, nullptr);
    key(Qt::Key_Space);
    ASSERT_NE(show(writeWave("second.wav", tone(kRate, 50)), 0, kRate), nullptr);
    ASSERT_NE(view, first);
    key(Qt::Key_Space);
    EXPECT_FALSE(backend.openFormat(AudioDirection::Output)) << "the other window's Space stopped";
    EXPECT_TRUE(shownTexts().empty());
}

// A block of exactly one period of a 441 Hz tone shows 441 Hz; a plain
// click collapses the block onto the cursor and shows the cursor's value.
TEST_F(WaveWindow, StatusTextsOfBlockAndCursor)
{
    hooks.task = [](QWidget *, TaskRegion &region) {
        region.start = 0;
        region.end = 100; // one period
        return true;
    };
    ASSERT_NE(show(writeWave("period.wav", tone(kRate, 100)), 0, 600, 600), nullptr);
    ASSERT_EQ(view->points().plotWidth(), 600);
    frame().commands().run(son_id::kViewTask);
    EXPECT_EQ(frame().infoText().toStdString(), "BlockSt:\t[0000] 0.000s\r\n"
                                                "BlockEn:\t[0100] 0.002s\r\n"
                                                "BlockLe:\t[0100] 0.002s\r\n"
                                                "Frequ  :\t 441Hz");

    click(28 + 25); // a quarter period: the crest
    EXPECT_EQ(view->cursor().blockSt, 25u);
    EXPECT_EQ(view->cursor().blockEn, 25u);
    EXPECT_EQ(view->cursor().curPos, 25u);
    EXPECT_EQ(frame().infoText().toStdString(), "CurPos:\t[0025] 0.000566893s\r\n16000p\r\n");

    frame().commands().run(son_id::kViewShowInfo); // the waveform has no information box
    EXPECT_TRUE(shownTexts().empty());
}

// On the simulated device Enter and F8 play, and the cursor follows; after
// Enter the head's cursor follows too.
TEST_F(WaveWindow, PlaybackMovesTheCursor)
{
    const QString path = writeWave("played.wav", tone(2 * kRate, 100));
    for (int code : {int(Qt::Key_Return), int(Qt::Key_F8)}) {
        ASSERT_NE(show(path, 0, 2 * kRate), nullptr);
        key(Qt::Key_Home);
        const int startX = view->cursor().curX;
        const SfTask &headTask = tree().currentHead()->record().task;
        const int headStartX = headTask.playCursor;
        key(code);
        int moves = 0;
        int last = startX;
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        while (moves < 3 && !deadline.hasExpired()) {
            if (backend.waitForQueued(AudioDirection::Output, 1, std::chrono::milliseconds(2)))
                backend.advance(4410);
            QCoreApplication::processEvents();
            if (view->cursor().curX > last) {
                last = view->cursor().curX;
                ++moves;
            }
        }
        EXPECT_EQ(moves, 3) << "key " << code;
        EXPECT_EQ(headTask.playCursor > headStartX, code == Qt::Key_Return) << "key " << code;
        key(Qt::Key_Escape);
        stop();
    }
}

// The printed page as rendered: the title above the data frame, the trace
// inside the frame across its whole width, the amplitude labels left of it,
// and nothing right of the frame or far below it.
TEST(WavePrintedPage, TitleAxesAndTraceInsideThePage)
{
    constexpr int kResolution = 100;
    const QSize page(850, 1100);
    const PrintFrame inside = printFrame(page.width(), page.height(), kResolution);
    SfWavDisplay display;
    display.count = 2000;
    display.data = std::make_unique<float[]>(2000);
    for (int k = 0; k < display.count; ++k)
        display.data[k] = float(16000.0 * std::sin(2 * std::numbers::pi * k / 200));
    display.maximum = 17600.0f;
    display.minimum = -display.maximum;
    WavePage shown;
    shown.fileName = "/tmp/tone.wav";
    shown.end = 44100;
    shown.sr = 44100.0;
    shown.display = &display;
    shown.percentPerUnit = 100.0 / 32768.0;

    QImage picture(page, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        printWavePage(painter, page, kResolution, shown);
    }
    const auto inked = [&picture](int x0, int y0, int x1, int y1) { return ::inked(picture, x0, y0, x1, y1); };
    EXPECT_TRUE(inked(inside.left, 0, inside.right, inside.top)) << "title";
    EXPECT_TRUE(inked(0, inside.top, inside.left, inside.bottom)) << "amplitude labels";
    EXPECT_TRUE(inked(inside.left, inside.bottom, inside.right, inside.bottom + kResolution / 2)) << "time labels";
    int tracedColumns = 0;
    for (int x = inside.left + 2; x < inside.right - 2; ++x)
        tracedColumns += inked(x, inside.top + 2, x + 1, inside.bottom - 2);
    EXPECT_EQ(tracedColumns, inside.right - inside.left - 4) << "trace across the frame";
    EXPECT_FALSE(inked(inside.right + kResolution / 2, inside.top, page.width(), inside.bottom)) << "right of it";
    EXPECT_FALSE(inked(0, inside.bottom + kResolution, page.width(), page.height())) << "far below it";
}

// The block and cursor are drawn inverted over the waveform.
TEST_F(WaveWindow, GrabShowsTheBlockInverted)
{
    ASSERT_NE(show(writeWave("grab.wav", tone(kRate, 100)), 0, kRate), nullptr);
    const QImage plain = view->grab().toImage();
    key(Qt::Key_A, Qt::ControlModifier);
    const QImage marked = view->grab().toImage();
    const int y = 4 + 2; // above the trace, below the plot's frame
    for (int x : {40, view->width() / 2, view->width() - 20}) {
        const QRgb before = plain.pixel(x, y);
        const QRgb after = marked.pixel(x, y);
        EXPECT_EQ(qRed(after), 255 - qRed(before)) << x;
        EXPECT_EQ(qGreen(after), 255 - qGreen(before)) << x;
        EXPECT_EQ(qBlue(after), 255 - qBlue(before)) << x;
    }
}

// At twice the screen's pixels the trace stays one device pixel wide: the
// top of a sine cycle inks about twice the device pixels it inks at scale 1
// (its length doubles), not four times as a scaled 1-pixel pen does.
TEST_F(WaveWindow, TraceStaysOneDevicePixelWideAtScaleTwo)
{
    ASSERT_NE(show(writeWave("scale.wav", tone(kRate / 10, 100)), 1000, 1100, 400), nullptr);
    int ink[2] = {};
    for (const int ratio : {1, 2}) {
        QImage picture(view->size() * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        view->render(&picture);
        // Inside the plot, clear of its frame and ticks, above the zero line.
        for (int y = 10 * ratio; y < view->height() / 3 * ratio; ++y)
            for (int x = (28 + 8) * ratio; x < (28 + 392) * ratio; ++x)
                ink[ratio - 1] += qGray(picture.pixel(x, y)) < 128;
    }
    ASSERT_GT(ink[0], 100);
    EXPECT_LT(ink[1], 3 * ink[0]);
    EXPECT_GT(ink[1], ink[0]);
}

} // namespace

// A long region of a loud tone is a dense band of min/max pairs. Above scale
// 1 its logical columns lie apart on the screen's pixels; the device columns
// between them are inked over the band too, so it shows no stripes.
TEST_F(WaveWindow, DenseBandHasNoEmptyDeviceColumnAboveScaleOne)
{
    ASSERT_NE(show(writeWave("band.wav", tone(kRate, 10)), 0, kRate, 400), nullptr);
    const int left = view->points().pixelOf(0) + 2;
    const int right = view->points().pixelOf(display().count - 1) - 2;
    const int top = view->height() / 4;
    const int bottom = view->height() / 2 - 10; // above the zero line, inside the band
    for (const qreal ratio : {1.5, 2.0}) {
        QImage picture(view->size() * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        view->render(&picture);
        std::vector<int> gaps;
        for (int x = int(left * ratio); x < int(right * ratio); ++x)
            for (int y = int(top * ratio); y < int(bottom * ratio); ++y)
                if (qGray(picture.pixel(x, y)) >= 128) {
                    gaps.push_back(x);
                    break;
                }
        EXPECT_TRUE(gaps.empty()) << "at scale " << ratio << ", " << gaps.size() << " device columns with gaps, first "
                                  << (gaps.empty() ? -1 : gaps.front());
    }
}
