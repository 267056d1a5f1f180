// The sonagram pane in the running program: the image is exactly the
// computation's, stretched into the plot; playback keys on the simulated
// device; the SON log line and what W says when nothing can be written.
#include "SonWindowFixture.h"
#include "../InkedPicture.h"

#include "CDataLog.h"
#include "CCommandTable.h"
#include "CMainFrame.h"
#include "CSfPlay.h"
#include "PrintFrame.h"
#include "SonPrintPage.h"
#include "SonagramComputation.h"
#include "resources/son/CommandIds.h"
#include "toolkit/TextFormat.h"
#include "resources/son/ShellTexts.h"
#include "toolkit/CommaNumber.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

std::string logText(COruxSonApp &app)
{
    QFile file(QString::fromStdString(app.dataLog().path()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Tab-separated fields of one line.
std::vector<std::string> fields(const std::string &line)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        out.push_back(line.substr(from, tab - from));
    out.push_back(line.substr(from));
    return out;
}

// The window shows the computation's image: W = half the screen, one row
// per bin up to Fmax, grey 255 - index; and on screen each image cell's
// centre shows that grey. The RMS record holds the computed curve.
TEST_F(SonWindow, ShowsExactlyTheComputedImage)
{
    const QString path = writeSonWave("tone.wav", sonSamples(kRate, 50));
    ASSERT_NE(show(path, 1000, 30000, screenWidth() / 2 + 41), nullptr);
    const CSfHead &head = *tree().currentHead();
    SfSpecParams asked = item().params();
    const SfSonagram expected =
        sfComputeSonagram(sfAnalysisSource(head.record()), {1000, 30000, 0}, asked, screenWidth() / 2);
    ASSERT_EQ(expected.status, SfAnalysisStatus::Done);
    const QImage &image = view->image();
    ASSERT_EQ(image.width(), screenWidth() / 2);
    ASSERT_EQ(image.height(), expected.height);
    for (int r = 0; r < image.height(); ++r)
        for (int c = 0; c < image.width(); ++c)
            ASSERT_EQ(qGray(image.pixel(c, r)), 255 - expected.indices[std::size_t(r * image.width() + c)])
                << r << "," << c;
    ASSERT_EQ(rms().count, expected.width);
    for (int c = 0; c < expected.width; ++c)
        ASSERT_EQ(rms().values[c], expected.rms[c]) << c;
    EXPECT_EQ(item().params().maxLevel, expected.params.maxLevel);
    EXPECT_EQ(item().params().Floor, expected.params.Floor);

    // The plot at least as tall as the image, so every cell shows.
    for (int tries = 0; tries < 4 && view->height() - 19 < image.height() + 7; ++tries) {
        activeFrame()->resize(activeFrame()->size() + QSize(0, (image.height() + 26 - view->height()) * 5 / 4 + 8));
        QCoreApplication::processEvents();
    }
    const QImage shown = view->grab().toImage();
    const QRect plot = view->rect().adjusted(28, 4, -4, -15);
    ASSERT_GE(plot.width(), image.width());
    ASSERT_GE(plot.height(), image.height());
    for (int r = 1; r + 1 < image.height(); ++r)
        for (int c = 1; c + 1 < image.width(); ++c) {
            const int x = plot.left() + int((c + 0.5) * plot.width() / image.width());
            const int y = plot.top() + int((r + 0.5) * plot.height() / image.height());
            ASSERT_EQ(qGray(shown.pixel(x, y)), qGray(image.pixel(c, r))) << r << "," << c;
        }
}

// Space with the cursor at the region's end plays from the start: on a
// region of few frames the End key lands on the last frame.
TEST_F(SonWindow, SpaceAtTheEndPlaysFromTheStart)
{
    ASSERT_NE(show(writeSonWave("frames.wav", sonSamples(20000, 0)), 5000, 5100, 400), nullptr);
    click(view, 28 + 10);
    press(Qt::Key_End);
    ASSERT_EQ(view->cursor().curPos, 5100u);
    press(Qt::Key_Space);
    EXPECT_EQ(firstPlayedFrame(), 5000);
    press(Qt::Key_Escape);
}

// Numpad 1 collapses the block onto the cursor, so F6 then plays nothing;
// with a block F6 plays it.
TEST_F(SonWindow, NumpadOneThenF6PlaysNothing)
{
    ASSERT_NE(show(writeSonWave("block.wav", sonSamples(20000, 0)), 1000, 11000, 400), nullptr);
    click(view, 28 + 100);
    press(Qt::Key_End, Qt::ShiftModifier);
    ASSERT_LT(view->cursor().blockSt, view->cursor().blockEn);
    press(Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(view->cursor().blockSt, view->cursor().blockEn);
    press(Qt::Key_F6);
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.outputOpenings(), 0);

    press(Qt::Key_End, Qt::ShiftModifier);
    const std::uint32_t blockStart = view->cursor().blockSt;
    press(Qt::Key_F6);
    EXPECT_EQ(firstPlayedFrame(), int(blockStart));
    press(Qt::Key_Escape);
}

// Left and Right only move the cursor while "PlayWithCursor" is off; with
// it on a step plays Lfft frames from the new cursor frame.
TEST_F(SonWindow, CursorStepsPlayOnlyWithPlayWithCursor)
{
    ASSERT_NE(show(writeSonWave("steps.wav", sonSamples(20000, 0)), 0, 4000, 400), nullptr);
    click(view, 28 + 100);
    press(Qt::Key_Right);
    press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(view->cursor().curX, 28 + 111);
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.outputOpenings(), 0);

    SfPlaySettings settings = app->soundPlayer()->settings();
    settings.PlayWithCursor = 1;
    app->soundPlayer()->setSettings(settings);
    press(Qt::Key_Left);
    EXPECT_EQ(view->cursor().curX, 28 + 110);
    EXPECT_EQ(firstPlayedFrame(), 1100);
    press(Qt::Key_Escape);
}

// Two W presses append two identical SON lines; the level is the RMS of
// the column under the cursor, also in a window wider than the image.
TEST_F(SonWindow, WAppendsTheSonLine)
{
    const QString path = writeSonWave("logged.wav", sonSamples(kRate, 80));
    const int width = screenWidth() / 2;
    ASSERT_NE(show(path, 0, kRate, 2 * width + 37), nullptr);
    ASSERT_EQ(plotWidthOf(view), 2 * width + 37);
    const int x = 28 + 3 * width / 2;
    click(view, x);
    const std::string before = logText(*app);
    press(Qt::Key_W);
    press(Qt::Key_W);
    const std::string added = logText(*app).substr(before.size());
    const std::size_t half = added.size() / 2;
    ASSERT_GT(half, 0u);
    EXPECT_EQ(added.substr(0, half), added.substr(half));
    ASSERT_EQ(added.substr(half - 2, 2), "\r\n");
    const std::vector<std::string> got = fields(added.substr(0, half - 2));
    ASSERT_EQ(got.size(), 9u);
    const int column = int(double(x - 28) * width / plotWidthOf(view) + 0.5);
    const double cursorTime = double(view->cursor().curPos) / kRate;
    const std::vector<std::string> want{"SON", path.toStdString(), "0", "0,000", "1,000",
                                        std::to_string(item().params().Lfft), std::to_string(item().params().IWin),
                                        sfCommaNumber(cursorTime, 3), sfCommaNumber(rms().values[column], 3)};
    EXPECT_EQ(got, want);
}

// With no data log W says so in the information text and writes nothing;
// once the log is open again the next W writes its line.
TEST_F(SonWindow, WWithoutALogSaysSo)
{
    ASSERT_NE(show(writeSonWave("unlogged.wav", sonSamples(kRate, 80)), 0, kRate), nullptr);
    const std::string logPath = app->dataLog().path();
    const std::string before = logText(*app);
    app->dataLog().close();
    click(view, 28 + 50);
    press(Qt::Key_W);
    EXPECT_EQ(frame().infoText(), QString::fromUtf8(son_shell_text::kDataLogAppendFailed)
                                      .arg(QString::fromStdString(logPath), QString::fromUtf8(son_shell_text::kDataLogClosed)));
    ASSERT_TRUE(app->dataLog().open(logPath));
    EXPECT_EQ(logText(*app), before);
    press(Qt::Key_W);
    EXPECT_EQ(logText(*app).substr(0, 4 + before.size()), before + "SON\t");
}

// Show Info names the file, the region and the settings as computed; the
// printed page carries the image inside its frame under the title and the
// RMS curve in the strip below it; activation publishes the item's channel.
TEST_F(SonWindow, InformationAndPrintedPage)
{
    const QString path = writeSonWave("printed.wav", sonSamples(kRate, 50));
    ASSERT_NE(show(path, 0, kRate), nullptr);
    click(view, 28 + 20);
    frame().commands().run(son_id::kViewShowInfo);
    const std::vector<std::string> texts = shownTexts();
    ASSERT_EQ(texts.size(), 1u);
    const SfSpecParams &p = item().params();
    for (const std::string &part : {"Filename: " + path.toStdString() + "\nFmt:\tWAVE\nSr:\t44100\n",
                                    std::string("\n\nStart:\t0s\nEnd:\t1s\nLen:\t1s\nChan:\t0"),
                                    formatC("\nLfft:\t%d\nLWdw:\t%d\nIWin:\t%d\nFl:\t%d\nRa:\t%d\ndBMax: \t%.2f", p.Lfft,
                                            p.Lwdw, p.IWin, p.Floor, p.Range, double(p.maxLevel))})
        EXPECT_NE(texts[0].find(part), std::string::npos) << part;
    EXPECT_EQ(std::uint32_t(tree().currentHead()->record().task.channel), p.channel);

    constexpr int kResolution = 100;
    const QSize page(850, 1100);
    const PrintFrame inside = printFrame(page.width(), page.height(), kResolution);
    SonPage shown;
    shown.fileName = "/tmp/tone.wav";
    shown.end = kRate;
    shown.sr = kRate;
    shown.fmaxKhz = p.Fmax / 1000.0;
    shown.image = &view->image();
    shown.rms = &rms();
    QImage picture(page, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        printSonPage(painter, page, kResolution, shown);
    }
    const auto inked = [&picture](int x0, int y0, int x1, int y1) { return ::inked(picture, x0, y0, x1, y1); };
    EXPECT_TRUE(inked(inside.left, 0, inside.right, inside.top)) << "title";
    // The loudest row of the tone (bin 882 Hz) is dark across the frame.
    const QImage &image = view->image();
    int darkest = 0;
    for (int r = 0; r < image.height(); ++r)
        if (qGray(image.pixel(image.width() / 2, r)) < qGray(image.pixel(image.width() / 2, darkest)))
            darkest = r;
    const int y = inside.top + int((darkest + 0.5) * (inside.bottom - inside.top) / image.height());
    EXPECT_LT(qGray(picture.pixel((inside.left + inside.right) / 2, y)), 128) << "image";
    const int stripBottom = inside.bottom + kResolution / 2;
    int curveColumns = 0;
    for (int x = inside.left + 2; x < inside.right - 2; ++x)
        curveColumns += inked(x, inside.bottom + 3, x + 1, stripBottom);
    EXPECT_GT(curveColumns, (inside.right - inside.left) / 2) << "RMS curve in the strip";
    EXPECT_FALSE(inked(0, stripBottom + kResolution, page.width(), page.height())) << "far below it";
}

} // namespace
