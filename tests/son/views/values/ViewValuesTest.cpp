// "Copy Values" and "Export Values...": the numbers a window hands out are
// sfanalyze's for the same region, or the file's own samples and their
// extremes, with a decimal point under a comma locale, reached through the
// context menu, the Edit menu and Ctrl+Shift+C.
#include "../ContextMenuChoice.h"
#include "CMainFrame.h"
#include "CommaLocale.h"
#include "CSfHead.h"
#include "ChildFrame.h"
#include "HeadWindowPort.h"
#include "ShellFixture.h"
#include "SoundFixtures.h"
#include "resources/son/CommandIds.h"
#include "resources/son/ValueTexts.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kFileFrames = 120000;
constexpr int kFirst = 1000;
constexpr int kEnd = 9000;
constexpr int kRate = 44100;

enum class Way { ContextMenu, Shortcut };

// The program running under a locale with a decimal comma, with a sound
// file of kFileFrames frames at path.
class ViewValues : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_TRUE(m_comma.active());
        ASSERT_TRUE(start());
        path = makeWave("values.wav", kFileFrames);
    }

    QString path;

private:
    const CommaLocale m_comma;
};

// The blocks of an exported text, each as its lines without the comments.
QList<QStringList> dataBlocks(const QString &text)
{
    QList<QStringList> blocks{{}};
    for (const QString &line : text.split(u'\n')) {
        if (line.isEmpty()) {
            if (!blocks.last().isEmpty())
                blocks.append(QStringList());
        } else if (!line.startsWith(u'#')) {
            blocks.last().append(line);
        }
    }
    if (blocks.last().isEmpty())
        blocks.removeLast();
    return blocks;
}

// sfanalyze's standard output for arguments, run under the comma locale too.
QString sfanalyze(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "de_DE.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(SFANALYZE_PATH, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList keptColumns(const QStringList &lines, const QList<int> &columns)
{
    if (columns.isEmpty())
        return lines;
    QStringList kept;
    for (const QString &line : lines) {
        const QStringList cells = line.split(u'\t');
        QStringList chosen;
        for (int column : columns)
            chosen.append(cells.value(column));
        kept.append(chosen.join(u'\t'));
    }
    return kept;
}

// The "# channel: " of each block of an exported text.
QList<int> blockChannels(const QString &text)
{
    static const QString kChannel = QStringLiteral("# channel: ");
    QList<int> channels;
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(kChannel))
            channels.append(line.mid(kChannel.size()).toInt());
    }
    return channels;
}

// The fixture's sample at frame of channel: value k x 37 for the k-th
// sample in the file's interleaved order.
int fixtureSample(std::int64_t frame, int channel, int channels)
{
    return std::int16_t(std::uint16_t((frame * channels + channel) * 37));
}

} // namespace

TEST_F(ViewValues, CopiedNumbersAreSfanalyzesUnderACommaLocale)
{
    const QString levels = QString::fromStdString(tempPath("levels.tsv"));

    struct Case {
        const char *what;
        AnalysisKind kind;
        int pane;
        Way way;
        int block;           // the exported block compared
        QStringList command; // sfanalyze's subcommand
        bool levelsFile;     // compared with the --levels file, else with standard output
        QList<int> columns;  // the exported columns sfanalyze prints; empty: all
    } cases[] = {
        {"sonagram RMS curve", AnalysisKind::Sonagram, 0, Way::Shortcut, 1, {"sonagram"}, false, {0, 1, 3}},
        {"RMS pane", AnalysisKind::Sonagram, 1, Way::Shortcut, 0, {"sonagram"}, false, {0, 1, 3}},
        {"spectrum", AnalysisKind::Spectrum, 0, Way::ContextMenu, 0, {"spectrum"}, false, {}},
        {"sonagram levels", AnalysisKind::Sonagram, 0, Way::ContextMenu, 0, {"sonagram"}, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(insertOver(path, kFirst, kEnd, c.kind));
        ASSERT_TRUE(waitForComputation());
        QWidget *pane = activeFrame()->views().value(c.pane);
        ASSERT_NE(pane, nullptr);
        QGuiApplication::clipboard()->clear();
        if (c.way == Way::ContextMenu) {
            chooseInContextMenu(pane, son_id::kCopyValues);
        } else {
            QTest::mouseClick(pane, Qt::LeftButton, {}, pane->rect().center());
            press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copied.startsWith("# file: " + path)) << copied.left(200).toStdString();
        const QList<QStringList> blocks = dataBlocks(copied);
        ASSERT_GT(blocks.size(), c.block);

        QStringList arguments = c.command;
        arguments << path << "--start" << QString::number(kFirst) << "--end" << QString::number(kEnd);
        if (c.kind == AnalysisKind::Sonagram)
            arguments << "--width" << QString::number(blocks.last().size() - 1) << "--levels" << levels;
        const QString printed = sfanalyze(arguments);
        ASSERT_FALSE(printed.isEmpty());
        const QStringList expected = dataBlocks(c.levelsFile ? fileText(levels) : printed).value(0);
        const QStringList exported = keptColumns(blocks[c.block], c.columns);
        ASSERT_GT(expected.size(), 2);
        EXPECT_EQ(exported, expected);
        for (const QStringList &block : blocks)
            EXPECT_FALSE(block.join(u'\n').contains(u',')) << "a decimal comma in the numbers";
    }
}

// Export Values... from the Edit menu writes a .csv with commas between the
// cells over the chosen file: every sample of a short region, the extremes
// of the drawn chunks of a long one.
TEST_F(ViewValues, ExportWritesACsvFileOfTheWaveform)
{
    const QString target = QString::fromStdString(tempPath("wave.csv"));
    const int screenWidth = QGuiApplication::primaryScreen()->size().width();
    struct Case {
        int end;
        const char *header;
        int rows;
    } cases[] = {
        {kEnd, "frame,time_s,sample", kEnd - kFirst},
        {kFirst + son_value_text::kSampleRowLimit + 1, "chunk,frame,time_s,minimum,maximum", screenWidth},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an older file\n");
        }
        ASSERT_TRUE(insertOver(path, kFirst, c.end, AnalysisKind::Waveform));
        valuesAnswer = target;
        press(Qt::Key_E, Qt::AltModifier);
        auto *editMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(editMenu, nullptr);
        QTest::keyClick(editMenu, Qt::Key_E);

        const QList<QStringList> blocks = dataBlocks(fileText(target));
        ASSERT_EQ(blocks.size(), 1);
        const QStringList &lines = blocks[0];
        ASSERT_EQ(lines.size(), c.rows + 1);
        EXPECT_EQ(lines[0], c.header);
        const QStringList first = lines[1].split(u',');
        EXPECT_EQ(first.value(first.size() == 3 ? 0 : 1), QString::number(kFirst));
        EXPECT_NEAR(first.value(first.size() == 3 ? 1 : 2).toDouble(), double(kFirst) / kRate, 1e-9);
        if (first.size() == 3) {
            // The fixture's frame k holds the 16-bit value k x 37.
            for (int k = 0; k < c.rows; ++k)
                ASSERT_EQ(lines[k + 1].section(u',', 2).toInt(), std::int16_t(std::uint16_t((kFirst + k) * 37)))
                    << k;
        } else {
            for (int k = 1; k <= c.rows; ++k)
                ASSERT_LE(lines[k].section(u',', 3, 3).toDouble(), lines[k].section(u',', 4, 4).toDouble()) << k;
        }
    }
}

// "Copy Values" of the head bar and of the spectrum window's waveform pane:
// every sample of a short head selection or of the pane's frame, the
// extremes of the file's chunks per channel for the head's overview and of
// an averaged region's chunks for the pane, checked against the samples.
TEST_F(ViewValues, CopiedWaveformNumbersAreTheFilesSamplesOrTheirChunksExtremes)
{
    enum class Where { Head, WavePane };
    const int columns = QGuiApplication::primaryScreen()->size().width();
    struct Case {
        const char *what;
        Where where;
        int channels;
        int widen; // head: Shift+Ctrl+Right presses after a click; 0: no selection
        int first; // spectrum pane: the region, frames
        int end;
        Way way;
        bool extremes; // chunks' minimum and maximum, else samples
        int rows;      // per block; 0: the head selection's frames, or any
    } cases[] = {
        {"head overview", Where::Head, 2, 0, 0, 0, Way::Shortcut, true, columns},
        // Shorter than the shift: the frame at the start, raw.
        {"pane short region", Where::WavePane, 1, 0, kFirst, kFirst + 100, Way::Shortcut, false, 0},
        {"head selection", Where::Head, 1, 5, 0, 0, Way::ContextMenu, false, 0},
        {"pane average", Where::WavePane, 1, 0, kFirst, kFileFrames - kFirst, Way::ContextMenu, true, columns},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The offscreen platform leaves no window active after a pop-up
        // closes; on a desktop the window clicked into is.
        frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
        const QString file = c.channels == 1 ? path : makeWave("stereo.wav", kFileFrames, c.channels);
        QWidget *pane = nullptr;
        std::int64_t first = kFirst;
        int rows = c.rows;
        if (c.where == Where::Head) {
            CSfHead *head = openFile(file);
            ASSERT_NE(head, nullptr);
            pane = frame().headPort()->headWindow();
            QTest::mouseClick(pane, Qt::LeftButton, {}, pane->rect().center());
            for (int k = 0; k < c.widen; ++k)
                press(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
            const SfTask &selected = head->record().task;
            ASSERT_EQ(selected.end > selected.start, c.widen > 0);
            first = c.widen > 0 ? selected.start : 0;
            rows = c.widen > 0 ? selected.end - selected.start : rows;
        } else {
            ASSERT_TRUE(insertOver(file, c.first, c.end, AnalysisKind::Spectrum));
            ASSERT_TRUE(waitForComputation());
            pane = activeFrame()->views().value(1);
            ASSERT_NE(pane, nullptr);
            if (c.way == Way::Shortcut)
                QTest::mouseClick(pane, Qt::LeftButton, {}, pane->rect().center());
        }
        QGuiApplication::clipboard()->clear();
        if (c.way == Way::ContextMenu)
            chooseInContextMenu(pane, son_id::kCopyValues);
        else
            press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copied.startsWith("# file: " + file)) << copied.left(200).toStdString();
        const QList<QStringList> blocks = dataBlocks(copied);
        const QList<int> channels = blockChannels(copied);
        ASSERT_EQ(blocks.size(), c.extremes ? c.channels : 1);
        ASSERT_EQ(channels.size(), blocks.size());
        const int frameColumn = c.extremes ? 1 : 0;
        const auto frameOf = [frameColumn](const QString &line) {
            return line.section(u'\t', frameColumn, frameColumn).toLongLong();
        };
        for (qsizetype b = 0; b < blocks.size(); ++b) {
            const QStringList &lines = blocks[b];
            const int channel = channels[b];
            EXPECT_EQ(channel, c.extremes ? int(b) : 0);
            EXPECT_EQ(lines.value(0), c.extremes ? "chunk\tframe\ttime_s\tminimum\tmaximum" : "frame\ttime_s\tsample");
            ASSERT_GT(lines.size(), 2);
            if (rows > 0) {
                EXPECT_EQ(lines.size() - 1, rows);
            }
            EXPECT_EQ(frameOf(lines[1]), first);
            const std::int64_t step = frameOf(lines[2]) - first;
            ASSERT_GE(step, 1);
            for (qsizetype k = 1; k < lines.size(); ++k) {
                const QStringList cells = lines[k].split(u'\t');
                const std::int64_t at = frameOf(lines[k]);
                ASSERT_EQ(at, first + (k - 1) * step) << k;
                ASSERT_NEAR(cells.value(frameColumn + 1).toDouble(), double(at) / kRate, 1e-6) << k;
                if (!c.extremes) {
                    ASSERT_EQ(cells.value(2).toInt(), fixtureSample(at, channel, c.channels)) << k;
                    continue;
                }
                int low = fixtureSample(at, channel, c.channels);
                int high = low;
                for (std::int64_t f = at; f < at + step; ++f) {
                    low = std::min(low, fixtureSample(f, channel, c.channels));
                    high = std::max(high, fixtureSample(f, channel, c.channels));
                }
                ASSERT_EQ(cells.value(3).toInt(), low) << k;
                ASSERT_EQ(cells.value(4).toInt(), high) << k;
            }
        }
        for (const QStringList &block : blocks)
            EXPECT_FALSE(block.join(u'\n').contains(u',')) << "a decimal comma in the numbers";
    }
}
