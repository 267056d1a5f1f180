// The spectrum window in the running program: the level window with Floor
// 0, peak mode at the first bin, a plain click's empty band, the axis and
// method choices that change nothing, the waveform pane's zero-crossing
// fundamental, its periods and its shared start mark, a region too near the
// end, the data-log line after a peak search, and closing a window while an
// hour-long average runs.
#include "CFftScrollView.h"
#include "CFftScrollView2.h"
#include "CCommandTable.h"
#include "CMainFrame.h"
#include "CProjectBar.h"
#include "CProjectTree.h"
#include "CSfFft.h"
#include "CSfHead.h"
#include "CSfParam.h"
#include "FftPlot.h"
#include "ChildFrame.h"
#include "Profile.h"
#include "ShellFixture.h"
#include "SoundFixtures.h"
#include "resources/son/CommandIds.h"
#include "toolkit/NoteName.h"
#include "toolkit/TimeNotation.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <vector>

namespace {

constexpr int kRate = 8000;

// 16-bit mono samples of a sine of frequency Hz at kRate.
std::vector<int> sine(int frames, double frequency, double amplitude = 16000.0)
{
    std::vector<int> samples;
    for (int n = 0; n < frames; ++n)
        samples.push_back(int(std::lround(amplitude * std::sin(2 * std::numbers::pi * frequency * n / kRate + 0.3))));
    return samples;
}

QString writeWave(const std::string &name, const std::vector<int> &samples, int bits = 16)
{
    Bytes data;
    for (int s : samples) {
        if (bits == 32)
            putLe32(data, uint32_t(s) << 16);
        else
            putLe16(data, uint32_t(s) & 0xffff);
    }
    return QString::fromStdString(writeTempFile(name, canonicalWave(1, bits, kRate, data)));
}

std::string fileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FftWindow : public ShellFixture {
protected:
    // Starts the program with spectrum settings Lfft = Shift = Lwdw = lfft,
    // rectangular window, dB levels at Floor 0 and Range 60, both axes Auto.
    bool launch(int lfft = 256)
    {
        if (!app && !start())
            return false;
        SfSpecParams &p = app->params().spectrumRecord();
        p.Lfft = p.Shift = p.Lwdw = lfft;
        p.IWin = 0;
        p.Floor = 0;
        p.Range = 60;
        p.Fmin = 0;
        p.Fmax = kRate / 2;
        p.CepFreq = 0;
        display() = {kSfAxisLin | kSfAxisAuto, kSfAxisLog | kSfAxisAuto, kSfMethodStandard};
        return true;
    }

    SfSpectrumDisplay &display() { return app->params().spectrumDisplay(); }

    // A spectrum window over first … end of path's channel 0; waits for the
    // spectrum unless told not to.
    CFftScrollView *show(const QString &path, int first, int end, bool wait = true)
    {
        if ((!app && !launch()) || !insertOver(path, first, end, AnalysisKind::Spectrum))
            return nullptr;
        const QList<orux::View *> views = activeFrame()->document()->views();
        if (views.size() != 2)
            return nullptr;
        top = dynamic_cast<CFftScrollView *>(views[0]);
        bottom = dynamic_cast<CFftScrollView2 *>(views[1]);
        if (!top || !bottom || !QTest::qWaitForWindowExposed(top))
            return nullptr;
        if (wait && !QTest::qWaitFor([this] { return !top->computing(); }, 20000))
            return nullptr;
        QCoreApplication::processEvents();
        return top;
    }

    static void click(QWidget *view, QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view, Qt::LeftButton, modifiers, at);
    }

    const SfSpecParams &params() const { return top->spectrum()->params(); }
    std::string info() const { return frame().infoText().toStdString(); }

    CFftScrollView *top = nullptr;
    CFftScrollView2 *bottom = nullptr;
};

// With Floor 0 and the level axis not Auto the shown bins are moved so their
// peak is 0, once, and the window spans -Range … 0.
TEST_F(FftWindow, FloorZeroPutsThePeakAtTheTop)
{
    ASSERT_TRUE(launch());
    display().YScale = kSfAxisLog;
    ASSERT_NE(show(writeWave("floor.wav", sine(kRate, 1000)), 0, 0), nullptr);
    top->repaint();
    EXPECT_EQ(params().Floor, -60);
    const float *v = params().spectrum;
    EXPECT_FLOAT_EQ(*std::max_element(v, v + 128), 0.0f);
    top->repaint();
    EXPECT_FLOAT_EQ(*std::max_element(v, v + 128), 0.0f);
    EXPECT_EQ(params().Floor, -60);
}

// Ctrl+Left on the first bin finds no peak below it: the cursor stays and
// peak mode is on. A plain click then leaves a band of no size, selected.
TEST_F(FftWindow, PeakModeAtTheFirstBinAndAPlainClicksBand)
{
    ASSERT_NE(show(writeWave("first.wav", sine(kRate, 1000)), 0, 0), nullptr);
    click(top, QPoint(29, top->height() / 2));
    press(Qt::Key_Home);
    press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(top->cursor().bin, 0);
    EXPECT_TRUE(top->cursor().peakMode);

    click(top, QPoint(200, 40));
    EXPECT_NE(params().selFlags & kSfTaskBandSelected, 0);
    EXPECT_EQ(params().selLowFreq, params().selHighFreq);
    EXPECT_EQ(params().selLowLevel, params().selHighLevel);
    EXPECT_FALSE(top->cursor().peakMode);

    // F4 plays the frame; the information box names the item's region.
    press(Qt::Key_F4);
    EXPECT_EQ(backend.outputOpenings(), 1);
    press(Qt::Key_Escape);
    frame().commands().run(son_id::kViewShowInfo);
    ASSERT_FALSE(shownTexts().empty());
    EXPECT_NE(shownTexts().back().find("\nChan:\t0\n\nLfft:\t256\n"), std::string::npos) << shownTexts().back();
}

// The frequency axis "Log" or "Bark" and the method "Masking" give the same
// linear spectrum as the defaults; only "CepSmooth" adds a curve.
TEST_F(FftWindow, LogBarkAndMaskingChangeNothing)
{
    const std::vector<int> samples = sine(kRate, 700);
    ASSERT_NE(show(writeWave("same.wav", samples), 0, 4000), nullptr);
    const std::vector<float> standard(params().spectrum, params().spectrum + 128);
    const SfBinSpan bins = top->geometry().bins;
    for (std::uint32_t scale : {kSfAxisLog | kSfAxisAuto, kSfAxisBark | kSfAxisAuto}) {
        display() = {scale, kSfAxisLog | kSfAxisAuto, kSfMethodMasking};
        ASSERT_NE(show(writeWave("same" + std::to_string(scale) + ".wav", samples), 0, 4000), nullptr);
        EXPECT_EQ(std::vector<float>(params().spectrum, params().spectrum + 128), standard);
        EXPECT_EQ(params().smoothed, nullptr);
        EXPECT_EQ(top->geometry().bins.first, bins.first);
        EXPECT_EQ(top->geometry().bins.last, bins.last);
    }
    display().Method = kSfMethodCepSmooth;
    ASSERT_NE(show(writeWave("smooth.wav", samples), 0, 4000), nullptr);
    EXPECT_NE(params().smoothed, nullptr);
}

// A single frame of a 100 Hz tone at 8000 Hz: F shows 100 Hz and its note;
// S at a crossing and Ctrl+Right twice span two periods, 50 Hz.
TEST_F(FftWindow, ZeroCrossingFundamentalAndTwoPeriods)
{
    ASSERT_TRUE(launch(1024));
    ASSERT_NE(show(writeWave("hundred.wav", sine(kRate, 100)), 800, 800), nullptr);
    click(bottom, QPoint(29, bottom->height() / 2));
    press(Qt::Key_F);
    EXPECT_NE(info().find("ZeroCrossF0=100Hz, " + sfNoteName(100.0, 440.0, 1) + "\r\n"), std::string::npos) << info();

    press(Qt::Key_Home);
    press(Qt::Key_Right, Qt::ControlModifier);
    const int crossing = bottom->cursor().index;
    ASSERT_GT(crossing, 0);
    press(Qt::Key_S);
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(bottom->cursor().index, crossing + 160);
    EXPECT_NE(info().find("=50Hz, " + sfNoteName(50.0, 440.0, 1)), std::string::npos) << info();
}

// The start mark set with S in one window is the mark in another.
TEST_F(FftWindow, StartMarkIsSharedByTheWindows)
{
    ASSERT_TRUE(launch(1024));
    ASSERT_NE(show(writeWave("one.wav", sine(kRate, 100)), 800, 800), nullptr);
    click(bottom, QPoint(29, bottom->height() / 2));
    press(Qt::Key_Home);
    for (int k = 0; k < 10; ++k)
        press(Qt::Key_Right);
    press(Qt::Key_S);
    ASSERT_NE(show(writeWave("two.wav", sine(kRate, 200)), 800, 800), nullptr);
    click(bottom, QPoint(29, bottom->height() / 2));
    press(Qt::Key_Home);
    for (int k = 0; k < 30; ++k)
        press(Qt::Key_Right);
    EXPECT_NE(info().find("[10-30=20]"), std::string::npos) << info();
}

// A 32-bit file's waveform pane shows its frames like a 16-bit file's.
TEST_F(FftWindow, ThirtyTwoBitFileShowsItsFrames)
{
    ASSERT_TRUE(launch(1024));
    ASSERT_NE(show(writeWave("wide.wav", sine(kRate, 100), 32), 800, 800), nullptr);
    ASSERT_GT(bottom->shownCount(), 0);
    EXPECT_EQ(top->spectrum()->params().work[0], float(sine(kRate, 100)[800]) * 65536.0f);
    EXPECT_FALSE(bottom->grab().isNull());
}

// F4 in the waveform pane of an averaged region plays it on the simulated
// device, and the pane's cursor follows the playback.
TEST_F(FftWindow, PlaybackMovesTheWaveformCursor)
{
    ASSERT_NE(show(writeWave("played.wav", sine(10 * kRate, 100)), 0, 10 * kRate), nullptr);
    click(bottom, QPoint(29, bottom->height() / 2));
    press(Qt::Key_Home);
    press(Qt::Key_F4);
    int moves = 0;
    int last = bottom->cursorX();
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    while (moves < 3 && !deadline.hasExpired()) {
        if (backend.waitForQueued(orux::audio::AudioDirection::Output, 1, std::chrono::milliseconds(2)))
            backend.advance(800);
        QCoreApplication::processEvents();
        if (bottom->cursorX() > last) {
            last = bottom->cursorX();
            ++moves;
        }
    }
    EXPECT_EQ(moves, 3);
    press(Qt::Key_Escape);
}

// The time in the pane's info text, seconds: after a key "WAV 1.5s" (or
// "WAV 0m"), after a click "WAV[0012] at 1.5s"; -1 when there is none.
double paneSeconds(const std::string &info)
{
    std::size_t at = info.find("WAV");
    if (at == std::string::npos)
        return -1.0;
    const std::size_t clicked = info.find("] at ", at);
    at = clicked != std::string::npos ? clicked + 5 : at + 4;
    const std::string time = info.substr(at, info.find("\r\n", at) - at);
    return time.empty() ? -1.0 : double(sfTimeToFrames(time, kRate)) / kRate;
}

// An averaged region of two seconds, more frames than values shown: after
// End, a click near the right edge, Left and Home the time text lies within
// the region and names the time under the cursor line on the pane's axis;
// End puts the line at the right edge.
TEST_F(FftWindow, WaveformPaneTimesAreWhereTheLineIs)
{
    ASSERT_TRUE(launch(1024));
    const int frames = 2 * kRate;
    ASSERT_NE(show(writeWave("two-seconds.wav", sine(frames, 100)), 0, frames), nullptr);
    ASSERT_GT(bottom->shownCount(), 1024) << "the pane shows more values than Lfft";
    const int left = 28;
    const int width = bottom->width() - 28 - 4;
    const int y = bottom->height() / 2;
    click(bottom, QPoint(left + 1, y));
    const struct {
        const char *step;
        std::function<void()> act;
        int lineAtLeast; // the cursor line's least pixel
    } steps[] = {
        {"End", [this] { press(Qt::Key_End); }, left + width - 1},
        {"a click near the right edge", [&] { click(bottom, QPoint(left + width - 2, y)); }, left + width - 2},
        {"Left", [this] { press(Qt::Key_Left); }, left + width - 3},
        {"Home", [this] { press(Qt::Key_Home); }, left},
    };
    for (const auto &step : steps) {
        step.act();
        const double seconds = paneSeconds(info());
        EXPECT_GE(seconds, 0.0) << step.step << ": " << info();
        EXPECT_LT(seconds, 2.0) << step.step << ": " << info();
        EXPECT_NEAR(bottom->cursorX(), left + seconds / 2.0 * width, 1.0) << step.step << ": " << info();
        EXPECT_GE(bottom->cursorX(), step.lineAtLeast) << step.step;
    }
}

// The pane shows and indexes the values stored with the buffer, however many
// the screen would hold now: a buffer of 100 values made on a narrower
// screen is read no further.
TEST_F(FftWindow, WaveformPaneReadsOnlyTheStoredValues)
{
    ASSERT_NE(show(writeWave("stored.wav", sine(2 * kRate, 100)), 0, 2 * kRate), nullptr);
    SfSpecParams &p = top->spectrum()->params();
    ASSERT_GT(p.workCount, 100);
    delete[] p.work;
    p.work = new float[100];
    std::fill(p.work, p.work + 100, 1000.0f);
    p.workCount = 100;
    EXPECT_EQ(bottom->shownCount(), 100);
    bottom->repaint();
    click(bottom, QPoint(bottom->width() - 6, bottom->height() / 2));
    EXPECT_EQ(bottom->cursor().index, 99);
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_End);
    EXPECT_EQ(bottom->cursor().index, 99);
}

// The first click into the pane of a window just opened: the panel ends with
// the pane's reading, and shows that text.
TEST_F(FftWindow, TheFirstClickIntoThePaneKeepsItsReading)
{
    ASSERT_NE(show(writeWave("first-click.wav", sine(2 * kRate, 100)), 0, 2 * kRate), nullptr);
    click(bottom, QPoint(100, bottom->height() / 2));
    const std::string reading = info();
    ASSERT_NE(reading.find("\r\nWAV["), std::string::npos) << reading;
    QTest::qWait(100);
    EXPECT_EQ(info(), reading);
    QString shown = QString::fromStdString(reading);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(frame().projectBar()->infoEdit().toPlainText(), shown);
}

// A first frame that would run past the end of the file is refused with a
// message; the window stays empty.
TEST_F(FftWindow, RegionTooNearTheEnd)
{
    ASSERT_TRUE(launch(1024));
    ASSERT_NE(show(writeWave("short.wav", sine(kRate, 100)), kRate - 1000, kRate - 1000), nullptr);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"FFT-Length exceeds the File-Length"});
    EXPECT_EQ(params().spectrum, nullptr);
    EXPECT_EQ(bottom->shownCount(), 0);
}

// A file ending in digital silence: an average reaching its end and a frame
// of the silence show and log finite levels, the silence level where no
// frame has any energy, never -inf.
TEST_F(FftWindow, SilenceAtTheEndReadsFinite)
{
    const std::string log = std::string(std::getenv("TMPDIR")) + "/silence-log.txt";
    ASSERT_TRUE(orux::settings::writeProfileString("General", "DataLogFile", log));
    std::vector<int> samples = sine(kRate, 440);
    samples.resize(kRate + 2000, 0);
    const QString path = writeWave("silentend.wav", samples);
    const struct {
        int first, end;
        const char *level; // the level field of the line; null: any finite level
        const char *why;
    } cases[] = {
        {kRate - 1000, kRate + 2000, nullptr, "frames up to the end, most of them silent"},
        {kRate + 1000, kRate + 1000, "-448,535", "a frame of silence"},
    };
    for (const auto &c : cases) {
        ASSERT_NE(show(path, c.first, c.end), nullptr) << c.why;
        click(top, QPoint(fftBinPixel(top->geometry(), 0) + 1, top->height() / 2));
        ASSERT_EQ(top->cursor().bin, 0) << c.why;
        EXPECT_EQ(info().find("inf"), std::string::npos) << c.why << ": " << info();
        const std::size_t before = fileText(log).size();
        press(Qt::Key_W);
        const std::string line = fileText(log).substr(before);
        const std::string level = line.substr(line.rfind('\t') + 1);
        if (c.level) {
            EXPECT_EQ(level, std::string(c.level) + "\r\n") << c.why;
        }
        EXPECT_EQ(level.find("inf"), std::string::npos) << c.why << ": " << line;
        EXPECT_EQ(level.find("nan"), std::string::npos) << c.why << ": " << line;
    }
}

// After Ctrl+Right finds the tone's peak, W logs a frequency between two
// bins' frequencies; two presses log two equal lines.
TEST_F(FftWindow, LogLineAfterPeakSearch)
{
    const std::string log = std::string(std::getenv("TMPDIR")) + "/fft-log.txt";
    ASSERT_TRUE(orux::settings::writeProfileString("General", "DataLogFile", log));
    ASSERT_NE(show(writeWave("peak.wav", sine(kRate, 1010)), 0, 4096), nullptr);
    // From bin 30 the next peak up is the tone's.
    click(top, QPoint(fftBinPixel(top->geometry(), 30) + 1, top->height() / 2));
    ASSERT_EQ(top->cursor().bin, 30);
    press(Qt::Key_Right, Qt::ControlModifier);
    const int bin = top->cursor().bin;
    EXPECT_EQ(bin, 32); // 1010 Hz lies in bin 32 of 31.25 Hz
    press(Qt::Key_W);
    press(Qt::Key_W);
    const std::string text = fileText(log);
    const std::size_t end = text.find("\r\n");
    ASSERT_NE(end, std::string::npos) << text;
    const std::string line = text.substr(0, end + 2);
    EXPECT_EQ(text, line + line);
    std::vector<std::string> fields;
    std::stringstream split(line.substr(0, end));
    for (std::string field; std::getline(split, field, '\t');)
        fields.push_back(field);
    ASSERT_EQ(fields.size(), 9u) << line;
    EXPECT_EQ(fields[0], "FFT");
    std::replace(fields[7].begin(), fields[7].end(), ',', '.');
    const double frequency = std::atof(fields[7].c_str());
    EXPECT_GT(frequency, bin * 31.25);
    EXPECT_LT(frequency, (bin + 1) * 31.25);
}

// A band dragged with Ctrl becomes, through "Insert &Fft", a child spectrum
// of that band that shows the parent's buffers and frees none of them.
TEST_F(FftWindow, BandGivesAChildOnTheParentsBuffers)
{
    ASSERT_NE(show(writeWave("band.wav", sine(kRate, 1000)), 0, 4096), nullptr);
    CFftScrollView *parent = top;
    const FftPlotGeometry g = top->geometry();
    const QPoint from(fftBinPixel(g, 16) + 1, g.top + 10);
    const QPoint to(fftBinPixel(g, 48) + 1, g.bottom - 10);
    QTest::mousePress(top, Qt::LeftButton, Qt::ControlModifier, from);
    QMouseEvent drag(QEvent::MouseMove, to, top->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(top, &drag);
    QTest::mouseRelease(top, Qt::LeftButton, Qt::ControlModifier, to);
    ASSERT_NE(params().selFlags & kSfTaskBandSelected, 0);
    EXPECT_NEAR(params().selLowFreq, 500.0, 31.25);
    EXPECT_NEAR(params().selHighFreq, 1500.0, 31.25);
    const float *buffer = params().spectrum;

    frame().commands().run(son_id::kViewInsertFft);
    ASSERT_EQ(windowCount(), 2);
    const QList<orux::View *> views = activeFrame()->document()->views();
    auto *child = dynamic_cast<CFftScrollView *>(views[0]);
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child, parent);
    EXPECT_FALSE(child->computing());
    EXPECT_EQ(child->spectrum()->params().spectrum, buffer);
    EXPECT_EQ(child->spectrum()->params().ownsBuffers, 0);
    EXPECT_EQ(child->geometry().bins.first, 16);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(child));
    activeFrame()->close();
    flushDeletions();
    EXPECT_EQ(windowCount(), 1);
    EXPECT_EQ(parent->spectrum()->params().spectrum, buffer);
    parent->repaint();
}

// "--spectrum FILE" opens the file with a spectrum over all of its first
// channel; without a file there is nothing to show.
TEST_F(FftWindow, SpectrumOptionShowsTheWholeFile)
{
    ASSERT_TRUE(start({"--spectrum"}));
    EXPECT_EQ(windowCount(), 0);
    stop();
    const QString path = writeWave("whole.wav", sine(kRate, 440));
    ASSERT_TRUE(start({"--spectrum", path}));
    ASSERT_EQ(windowCount(), 1);
    auto *view = dynamic_cast<CFftScrollView *>(activeFrame()->activeView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->spectrum()->span().start, 0u);
    EXPECT_EQ(view->spectrum()->span().end, std::uint32_t(kRate));
    EXPECT_EQ(view->spectrum()->span().channel, 0u);
}

// An hour-long average is computed off the window's thread: its progress
// shows, and closing the window stops it and frees everything.
TEST_F(FftWindow, ClosingDuringAnHourLongAverage)
{
    ASSERT_TRUE(launch());
    app->params().spectrumRecord().Shift = 16;
    const std::uint32_t frames = 3600u * kRate;
    const std::string path = writeSilentMono16Wave("hour.wav", frames, kRate);
    ASSERT_NE(show(QString::fromStdString(path), 0, int(frames), false), nullptr);
    EXPECT_TRUE(top->computing());
    EXPECT_TRUE(QTest::qWaitFor([this] { return info().starts_with("FFT ") && info().ends_with(" Proz."); }, 10000))
        << info();
    activeFrame()->close();
    flushDeletions();
    EXPECT_EQ(windowCount(), 0);
}

} // namespace
