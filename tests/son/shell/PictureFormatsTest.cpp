// "Save Picture" as PNG, SVG and PDF: each view drawn anew at the size typed
// into the size dialog, through Ctrl+B and the chooser as a user would; the
// size dialog's limits and memory; failed writes.
#include "CMainFrame.h"
#include "ChildFrame.h"
#include "ShellFixture.h"
#include "SoundFixtures.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace {

// Plot insets of every view: the axis labels stand left of and below them.
constexpr int kLeftMargin = 28;
constexpr int kTopMargin = 4;

// Where the user's keys go while dialog is open: the widget with the focus
// in it, or the dialog itself.
QWidget *focusIn(QDialog &dialog)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == &dialog ? focus : &dialog;
}

QStringList sizeFields(QSize size) { return {QString::number(size.width()), QString::number(size.height())}; }

class ShellPictureFormats : public ShellFixture {
protected:
    // Ctrl+B on the window with the focus; then the program's window is
    // active again, as the window manager makes it once the dialog has gone
    // (the offscreen platform leaves no window active), so that the next key
    // finds the view.
    void saveWithCtrlB()
    {
        press(Qt::Key_B, Qt::ControlModifier);
        frame().activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&frame());
    }

    // Answers the size dialog that the next exec shows: each round types its
    // texts into the fields from the width on (Tab between them) and presses
    // Enter; no rounds presses Escape. sizeDialogShown tells whether a
    // dialog came.
    void answerSizeDialog(std::vector<QStringList> rounds)
    {
        sizeDialogShown = false;
        // Tied to the test's own object: a dialog that never came leaves no
        // answer behind for a later test.
        QTimer::singleShot(0, &m_answers, [this, rounds = std::move(rounds)] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            sizeDialogShown = dialog != nullptr;
            if (!dialog)
                return;
            // Keys go where the user's would: to the field that has the focus
            // in the dialog, once it has one.
            [[maybe_unused]] const bool focused = QTest::qWaitFor([dialog] { return focusIn(*dialog) != dialog; });
            const auto key = [dialog](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
                QTest::keyClick(focusIn(*dialog), k, modifiers);
            };
            if (rounds.empty()) {
                key(Qt::Key_Escape);
                return;
            }
            for (const QStringList &fields : rounds) {
                for (int k = 0; k < fields.size(); ++k) {
                    if (k > 0)
                        key(Qt::Key_Tab);
                    key(Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(focusIn(*dialog), fields[k]);
                }
                key(Qt::Key_Return);
            }
        });
    }

    bool sizeDialogShown = false;

private:
    QObject m_answers;
};

// The contents of the SVG's <text> elements; empty when it does not parse.
std::vector<QString> svgTexts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    std::vector<QString> texts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("text"))
            texts.push_back(reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    if (reader.hasError())
        return {};
    return texts;
}

// The distinct numbers among texts: the labels of the axes.
std::set<double> numbersAmong(const std::vector<QString> &texts)
{
    std::set<double> numbers;
    for (const QString &text : texts) {
        bool number = false;
        const double value = text.toDouble(&number);
        if (number)
            numbers.insert(value);
    }
    return numbers;
}

void expectSvgWithAxisLabels(const QString &path, int fewestNumbers)
{
    const std::vector<QString> texts = svgTexts(path);
    ASSERT_FALSE(texts.empty()) << "no SVG with text elements";
    EXPECT_GE(int(numbersAmong(texts).size()), fewestNumbers);
}

// A picture of exactly size, not one colour, with dark label pixels in the
// band left of the plot (the vertical axis's numbers).
void expectPngWithAxes(const QString &path, QSize size)
{
    QImage image;
    ASSERT_TRUE(image.load(path, "PNG")) << "not a PNG";
    EXPECT_EQ(image.size(), size);
    int dark = 0;
    for (int y = kTopMargin; y < image.height() - kTopMargin; ++y)
        for (int x = 0; x < kLeftMargin - 2; ++x)
            dark += qGray(image.pixel(x, y)) < 96;
    EXPECT_GT(dark, 20);
}

// A PDF whose page has the picture's aspect.
void expectPdfPage(const QString &path, QSize size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("%PDF")) << "not a PDF";
    const QRegularExpressionMatch box =
        QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").match(QString::fromLatin1(bytes));
    ASSERT_TRUE(box.hasMatch());
    const double aspect = box.captured(1).toDouble() / box.captured(2).toDouble();
    EXPECT_NEAR(aspect, double(size.width()) / size.height(), 0.01);
}

} // namespace

// Every view, upper and lower panes, in each of the three formats: the file
// holds the view drawn anew at the size typed, not the window's pixels.
TEST_F(ShellPictureFormats, EachViewSavesAtTheTypedSize)
{
    ASSERT_TRUE(start());
    const struct {
        AnalysisKind kind;
        bool lowerPane;
        const char *file;
        QSize size;
        int fewestNumbers; // SVG: distinct numbers among the labels
    } cases[] = {
        {AnalysisKind::Sonagram, false, "sonagram.svg", {1200, 1500}, 10},
        {AnalysisKind::Sonagram, true, "rms.png", {3000, 1500}, 0},
        {AnalysisKind::Spectrum, false, "spectrum.pdf", {1600, 900}, 0},
        {AnalysisKind::Spectrum, true, "spectrum-wave.svg", {900, 700}, 6},
        {AnalysisKind::Waveform, false, "waveform.png", {3000, 1500}, 0},
    };
    const QString sound = makeWave("formats.wav", 44100);
    for (const auto &row : cases) {
        SCOPED_TRACE(row.file);
        ASSERT_TRUE(insertOver(sound, 0, 22050, row.kind));
        ASSERT_TRUE(waitForComputation());
        if (row.lowerPane) {
            orux::ChildFrame *window = activeFrame();
            const QList<orux::View *> panes = window->views();
            ASSERT_EQ(panes.size(), 2);
            QTest::mouseClick(panes[1], Qt::LeftButton, {}, panes[1]->rect().center());
            ASSERT_EQ(window->activeView(), panes[1]);
        }
        bitmapAnswer = QString::fromStdString(tempPath(row.file));
        answerSizeDialog({sizeFields(row.size)});
        saveWithCtrlB();
        ASSERT_TRUE(sizeDialogShown) << "no size dialog";
        if (bitmapAnswer.endsWith(".svg"))
            expectSvgWithAxisLabels(bitmapAnswer, row.fewestNumbers);
        else if (bitmapAnswer.endsWith(".png"))
            expectPngWithAxes(bitmapAnswer, row.size);
        else
            expectPdfPage(bitmapAnswer, row.size);
    }
    EXPECT_TRUE(shownTexts().empty());
}

// The size dialog refuses what lies outside 16 … 20000 pixels with a
// message, starts from the last size accepted, and Escape writes nothing.
TEST_F(ShellPictureFormats, SizeDialogLimitsAndMemory)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(insertOver(makeWave("size.wav", 44100), 0, 22050, AnalysisKind::Waveform));
    const QString path = QString::fromStdString(tempPath("sized.png"));
    bitmapAnswer = path;
    answerSizeDialog({{"15", "400"}, {"abc"}, {"640"}});
    saveWithCtrlB();
    ASSERT_TRUE(sizeDialogShown);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Please enter an integer between 16 and 20000.",
                                                      "Please enter an integer."}));
    EXPECT_EQ(QImage(path).size(), QSize(640, 400));

    // Enter alone takes the size shown: the one accepted last.
    std::filesystem::remove(path.toStdString());
    answerSizeDialog({{}});
    saveWithCtrlB();
    EXPECT_TRUE(sizeDialogShown);
    EXPECT_EQ(QImage(path).size(), QSize(640, 400));

    std::filesystem::remove(path.toStdString());
    answerSizeDialog({});
    saveWithCtrlB();
    EXPECT_TRUE(sizeDialogShown);
    EXPECT_FALSE(std::filesystem::exists(path.toStdString()));
}

// A write that fails says so, naming the file; a device is written in
// place, never replaced by a file.
TEST_F(ShellPictureFormats, FailedWriteNamesTheFile)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(insertOver(makeWave("fail.wav", 44100), 0, 22050, AnalysisKind::Sonagram));
    ASSERT_TRUE(waitForComputation());
    // First a save that works: only then is a device safe to aim at.
    bitmapAnswer = QString::fromStdString(tempPath("works.svg"));
    answerSizeDialog({{"200", "100"}});
    saveWithCtrlB();
    ASSERT_TRUE(sizeDialogShown);
    ASSERT_FALSE(svgTexts(bitmapAnswer).empty());

    const std::string full = tempPath("full.png");
    std::filesystem::remove(full);
    std::filesystem::create_symlink("/dev/full", full);
    const struct {
        std::string path;
        const char *reason;
    } cases[] = {
        {full, "No space left on device"},
        {tempPath("missing-folder") + "/picture.pdf", "No such file or directory"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.path);
        messages->shown.clear();
        bitmapAnswer = QString::fromStdString(row.path);
        answerSizeDialog({{"200", "100"}});
        saveWithCtrlB();
        ASSERT_EQ(shownTexts().size(), 1u);
        EXPECT_NE(shownTexts()[0].find("The picture was not saved: cannot write "), std::string::npos);
        EXPECT_NE(shownTexts()[0].find(row.path.substr(row.path.rfind('/'))), std::string::npos);
        EXPECT_NE(shownTexts()[0].find(row.reason), std::string::npos);
    }
    struct stat device {};
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}
