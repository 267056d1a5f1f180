// The information text: every value after a tab starts at the same x in
// every line, whatever the field names' widths in the bar's font; a long
// message wraps inside the panel, and a note name never breaks; a text set while another widget paints is
// painted after that paint.
#include "CDataLog.h"
#include "CMainFrame.h"
#include "CProjectBar.h"
#include "InfoTabStop.h"
#include "Profile.h"
#include "ShellFixture.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

namespace {

// x of the first character after each line's first tab, over all lines
// with a tab.
std::set<int> firstColumns(const QPlainTextEdit &edit)
{
    std::set<int> columns;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        const int tab = block.text().indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const QTextLine line = block.layout()->lineForTextPosition(tab + 1);
        columns.insert(int(line.cursorToX(tab + 1)));
    }
    return columns;
}

TEST(InfoTabStop, TheWidestCellBeforeATabSetsTheStop)
{
    const auto width = [](const std::string &cell) { return int(cell.size()) * 7; };
    const struct {
        const char *text;
        int stop;
        const char *why;
    } rows[] = {
        {"Chan: 0\tTotal:  1s\r\nStart:\t[0000] 0.000s", 7 * 7 + 5, "line 1's cell is the widest"},
        {"aaaaa\tbbbbbbb\tccccccccccccc\nx", 7 * 7 + 5, "the last cell of a line is no cell before a tab"},
        {"no tabs at all", 40, "the minimum"},
        {"", 40, "an empty text"},
        {"\tx", 40, "an empty cell"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(infoTabStop(row.text, width, 5, 40), row.stop) << row.why;
}

class InfoText : public ShellFixture {};

TEST_F(InfoText, StatusTextsLineUpInColumns)
{
    ASSERT_TRUE(start());
    CProjectBar &bar = *frame().projectBar();
    const char *texts[] = {
        "/...file.wav\r\nChan: 0\tTotal:  1h00m00.000s\r\nStart:\t[0000] 0.000s\r\nEnd:\t[0000] 0.000s\r\n"
        "Length:\t[0000] 0.000s",
        "BlockSt:\t[0012] 0.100s\r\nBlockEn:\t[0345] 1.250s\r\nBlockLe:\t[0333] 1.150s\r\nFrequ  :\t 0.869565Hz",
        "WWWWWWWWWWWWWWWW:\t1\r\nx:\t2",
    };
    for (const char *text : texts) {
        bar.setInfoText(QString::fromUtf8(text));
        const std::set<int> columns = firstColumns(bar.infoEdit());
        EXPECT_EQ(columns.size(), 1u) << text;
    }
}

// A failed append into a log deep in long-named folders: the message
// wraps, no line runs past the panel's edge and the whole text fits the
// panel, so the path and the reason read whole.
TEST_F(InfoText, ALongFailureMessageReadsWhole)
{
    const std::string folder = std::string(std::getenv("TMPDIR")) +
                               "/measurements-of-the-spring-session/recordings-from-the-second-microphone";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/DataLog.txt";
    CDataLog other;
    ASSERT_TRUE(other.open(path));
    ASSERT_TRUE(orux::settings::writeProfileString("General", "DataLogFile", path));
    ASSERT_TRUE(start());
    ASSERT_FALSE(app->dataLog().append("SON\t1\r\n"));
    ASSERT_TRUE(frame().infoText().contains(QString::fromStdString(path)));
    QCoreApplication::processEvents();

    const QPlainTextEdit &edit = frame().projectBar()->infoEdit();
    const int width = edit.viewport()->width();
    int lines = 0;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            EXPECT_LE(layout->lineAt(i).naturalTextWidth(), width) << block.text().toStdString();
            ++lines;
        }
    }
    EXPECT_GT(lines, 1) << "the message wraps";
    EXPECT_EQ(edit.verticalScrollBar()->maximum(), 0) << "no line is out of sight";
    EXPECT_EQ(edit.horizontalScrollBar()->maximum(), 0);
}

// At its narrowest the panel still shows a note name of the spectrum's
// status text on one line.
TEST_F(InfoText, ANoteNameNeverBreaksInTheNarrowestPanel)
{
    ASSERT_TRUE(start());
    CProjectBar &bar = *frame().projectBar();
    frame().resizeDocks({&bar}, {1}, Qt::Horizontal);
    QCoreApplication::processEvents();
    for (const char *note : {"C8+5.4Cent", "C#8-0.029Cent", "Bb7+49Cent"}) {
        const QString text = QStringLiteral("/...tone.wav\r\nFFT: 0.000s\r\n[0123] 4186.01Hz, -12.3456dB, %1").arg(note);
        bar.setInfoText(text);
        QCoreApplication::processEvents();
        const QTextBlock block = bar.infoEdit().document()->lastBlock();
        const int first = int(block.text().indexOf(QString::fromUtf8(note)));
        ASSERT_GE(first, 0);
        const QTextLayout *layout = block.layout();
        const int last = first + int(std::strlen(note)) - 1;
        EXPECT_EQ(layout->lineForTextPosition(first).lineNumber(), layout->lineForTextPosition(last).lineNumber())
            << note << " breaks at a panel " << bar.infoEdit().viewport()->width() << " pixels wide";
    }
}

// A text set from inside another widget's paint event is painted with the
// next repaint, not inside that paint; the panel then shows it.
TEST_F(InfoText, ATextSetDuringAPaintIsPaintedAfterIt)
{
    class SettingOnPaint : public QWidget {
    public:
        SettingOnPaint(CMainFrame &frame) : QWidget(&frame), m_frame(frame) {}

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            m_frame.setInfoText(QStringLiteral("set while painting"));
        }

    private:
        CMainFrame &m_frame;
    };
    ASSERT_TRUE(start());
    SettingOnPaint widget(frame());
    widget.setGeometry(0, 0, 40, 40);
    widget.show();
    widget.repaint();
    EXPECT_EQ(nestedPaints(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return frame().projectBar()->infoEdit().toPlainText() == QStringLiteral("set while painting"); }));
}

} // namespace
