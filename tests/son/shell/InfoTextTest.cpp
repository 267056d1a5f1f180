// The information text's tab columns: every value after a tab starts at the
// same x in every line, whatever the field names' widths in the bar's font.
#include "CMainFrame.h"
#include "CProjectBar.h"
#include "InfoTabStop.h"
#include "ShellFixture.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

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

} // namespace
