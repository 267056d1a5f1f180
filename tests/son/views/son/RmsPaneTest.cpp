// The RMS pane in the running program: its keys and clicks, its cursor
// apart from the sonagram's, its status text and its log line, and silence
// reading below quiet sound.
#include "SonWindowFixture.h"

#include "CDataLog.h"
#include "CMainFrame.h"
#include "CSfParam.h"
#include "SonTexts.h"
#include "SonagramComputation.h"
#include "resources/son/AnalysisTexts.h"
#include "toolkit/CommaNumber.h"
#include "toolkit/TextFormat.h"

#include <QFile>

namespace {

// A tone that swells and fades, so the RMS curve has peaks.
std::vector<int> swelling(int frames)
{
    std::vector<int> samples;
    for (int n = 0; n < frames; ++n)
        samples.push_back(int(std::lround((6000.0 + 5000.0 * std::sin(2 * std::numbers::pi * n / 9000.0)) *
                                          std::sin(2 * std::numbers::pi * n / 60.0))));
    return samples;
}

// Home then Ctrl+Left stays at 0; Ctrl+Right lands on a value above both
// neighbours; End is the last value.
TEST_F(SonWindow, RmsKeysAndPeakJump)
{
    ASSERT_NE(show(writeSonWave("swell.wav", swelling(kRate)), 0, kRate), nullptr);
    click(pane, 28 + 30);
    press(Qt::Key_Home);
    press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(rms().cursorIndex, 0);
    press(Qt::Key_Right, Qt::ControlModifier);
    const int peak = rms().cursorIndex;
    ASSERT_GT(peak, 0);
    EXPECT_GT(rms().values[peak], rms().values[peak - 1]);
    EXPECT_GT(rms().values[peak], rms().values[peak + 1]);
    press(Qt::Key_End);
    EXPECT_EQ(rms().cursorIndex, rms().count - 1);
    EXPECT_NE(frame().infoText().toStdString().find(formatC("\r\nRMS\r\n[%04d] ", rms().count - 1)),
              std::string::npos);
}

// A click at the right edge of a pane wider than twice the count selects
// the last value; the sonagram's cursor stays where it was, and a click in
// the sonagram leaves the pane's cursor.
TEST_F(SonWindow, RmsCursorOfItsOwn)
{
    const int width = QGuiApplication::primaryScreen()->size().width() / 2;
    ASSERT_NE(show(writeSonWave("wide.wav", swelling(kRate)), 0, kRate, 2 * width + 50), nullptr);
    click(view, 28 + 70);
    const TimeCursor before = view->cursor();
    ASSERT_GT(plotWidthOf(pane), 2 * rms().count);
    click(pane, pane->width() - 5);
    EXPECT_EQ(rms().cursorIndex, rms().count - 1);
    EXPECT_EQ(view->cursor().curX, before.curX);
    EXPECT_EQ(view->cursor().curPos, before.curPos);
    click(view, 28 + 200);
    EXPECT_EQ(rms().cursorIndex, rms().count - 1);
}

// W in the pane appends the RMS line: twice the count, window -1, the
// cursor's time and level; two presses give two identical lines.
TEST_F(SonWindow, RmsLogLine)
{
    const QString path = writeSonWave("rmslog.wav", swelling(kRate));
    ASSERT_NE(show(path, 0, kRate), nullptr);
    click(pane, 28 + 40);
    QFile log(QString::fromStdString(app->dataLog().path()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const qint64 before = log.size();
    press(Qt::Key_W);
    press(Qt::Key_W);
    log.seek(before);
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], lines[1]);
    const QList<QByteArray> got = lines[0].split('\t');
    ASSERT_EQ(got.size(), 9);
    EXPECT_EQ(got[0], "RMS");
    EXPECT_EQ(got[1], path.toUtf8());
    EXPECT_EQ(got[5], QByteArray::number(2 * rms().count));
    EXPECT_EQ(got[6], "-1");
    const int index = rms().cursorIndex;
    EXPECT_EQ(got[7].toStdString(), sfCommaNumber(double(index) * kRate / (kRate * double(rms().count)), 3));
    EXPECT_EQ(got[8].toStdString(), sfCommaNumber(rms().values[index], 3) + "\r");
}

// One column of digital silence amid quiet sound (a sample of 1 in every 16:
// -12 dB through a rectangle), before a louder swell: the silent column
// reads below every column with energy in the values, the pane's range, the
// status text and the log line, and the peak search passes over it to the
// swell instead of stopping on it.
TEST_F(SonWindow, SilenceReadsBelowQuietColumns)
{
    ASSERT_TRUE(start());
    SfSpecParams &asked = app->params().sonagramRecord();
    asked.Lfft = asked.Lwdw = 256;
    asked.IWin = 0;
    const int width = screenWidth() / 2;
    const int frames = 100 * width; // columns 100 frames apart
    const int silent = width / 4;
    const std::int64_t gap = sfSonagramColumnFrame(silent, width, {0, std::uint32_t(frames), 0});
    std::vector<int> samples = swelling(frames);
    for (int n = 0; n < frames / 2; ++n)
        samples[std::size_t(n)] = n >= gap && n < gap + 256 ? 0 : int(n % 16 == 0);
    const QString path = writeSonWave("gap.wav", samples);
    ASSERT_NE(show(path, 0, frames, 2 * width + 50), nullptr);
    ASSERT_EQ(item().params().Lfft, 256);
    ASSERT_EQ(rms().count, width);

    const float silence = float(son_analysis::kSilenceDb);
    EXPECT_EQ(rms().values[silent], silence);
    float quietest = rms().values[0];
    for (int i = 0; i < rms().count; ++i) {
        if (i == silent)
            continue;
        EXPECT_GT(rms().values[i], silence) << "column " << i;
        quietest = std::min(quietest, rms().values[i]);
    }
    EXPECT_LT(rms().minimum, quietest) << "the curve reaches below the quietest column";

    const struct {
        int from;
        Qt::Key key;
        bool toSwell;
        const char *why;
    } searches[] = {
        {0, Qt::Key_Right, true, "from the start over the silence to a peak of the swell"},
        {silent + 10, Qt::Key_Left, false, "back from the quiet sound: no peak, the cursor stays"},
    };
    for (const auto &search : searches) {
        click(pane, rmsPixelOf(search.from, rms().count, plotWidthOf(pane), 28, true));
        ASSERT_EQ(rms().cursorIndex, search.from) << search.why;
        press(search.key, Qt::ControlModifier);
        const int found = rms().cursorIndex;
        if (!search.toSwell) {
            EXPECT_EQ(found, search.from) << search.why;
            continue;
        }
        EXPECT_GT(found, silent + 3) << search.why;
        EXPECT_GT(rms().values[found], rms().values[found - 1]) << search.why;
        EXPECT_GT(rms().values[found], rms().values[found + 1]) << search.why;
    }

    click(pane, rmsPixelOf(silent, rms().count, plotWidthOf(pane), 28, true));
    ASSERT_EQ(rms().cursorIndex, silent);
    EXPECT_NE(frame().infoText().toStdString().find(formatC(" %gdB", double(silence))), std::string::npos)
        << frame().infoText().toStdString();
    QFile log(QString::fromStdString(app->dataLog().path()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const qint64 before = log.size();
    press(Qt::Key_W);
    log.seek(before);
    const QList<QByteArray> got = log.readAll().split('\t');
    ASSERT_EQ(got.size(), 9);
    EXPECT_EQ(got[8].toStdString(), sfCommaNumber(silence, 3) + "\r\n");
}

} // namespace
