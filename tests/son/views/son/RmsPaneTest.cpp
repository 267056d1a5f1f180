// The RMS pane in the running program: its keys and clicks, its cursor
// apart from the sonagram's, its status text and its log line.
#include "SonWindowFixture.h"

#include "CDataLog.h"
#include "CMainFrame.h"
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

} // namespace
