// The "Parameter" dialog as the user drives it from the view, and the
// corrections made on OK.
#include "OscViewFixture.h"
#include "resources/osc/OscRecordTexts.h"

#include "osc/OscParamRules.h"
#include "resources/osc/OscIds.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace osc {
namespace {

class ParameterDialogTest : public OscViewFixture {
protected:
    // Opens the dialog through the view and lets act drive it.
    void runDialog(const std::function<void(QDialog &)> &act)
    {
        // Stays false if no modal dialog came up, so a test whose act never ran cannot pass
        // unnoticed.
        bool ran = false;
        // Queued before the dialog opens, because editParameters does not return until the dialog
        // closes. The timer fires inside the dialog's own event loop and drives it from there.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            act(*dialog);
            // A dialog that act left open is cancelled here, otherwise editParameters would never
            // return. Tests of Cancel rely on this and simply leave OK unclicked.
            if (dialog->isVisible())
                dialog->reject();
        });
        view->editParameters();
        EXPECT_TRUE(ran);
    }
    // The dialog's controls carry their decimal resource id as object name. The result is null
    // when no line edit has that name.
    static QLineEdit *field(QDialog &d, int id) { return d.findChild<QLineEdit *>(QString::number(id)); }
    // Clicks into the field, selects its text and types text over it.
    static void type(QDialog &d, int id, const QString &text)
    {
        QLineEdit *f = field(d, id);
        QTest::mouseClick(f, Qt::LeftButton);
        // With the old text selected, the first key replaces it; without this the new digits would
        // be added to the old value.
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, text);
    }
    // The click does not guarantee that the dialog closes: a value outside its limits keeps it
    // open.
    static void clickOk(QDialog &d)
    {
        QTest::mouseClick(d.findChild<QPushButton *>(QString::number(osc_id::kOk)), Qt::LeftButton);
    }
    // Leaves one buffer in the store and recording still running. The ramp gives each frame its
    // own number as sample value, so the bytes are not plain silence.
    void recordOneBuffer()
    {
        backend.setSignal(pcm16([](std::uint64_t frame, int) { return static_cast<std::int16_t>(frame); }));
        ASSERT_TRUE(view->startRecording());
        runBuffer(100);
        ASSERT_GT(view->recordStore().size(), 0u);
    }
};

// Half of the default 44100 Hz is 22050, so 30000 is replaced in the field before OK is clicked,
// while 12000.7 lies below the limit and keeps its fraction.
TEST_F(ParameterDialogTest, FmaxSnapsToHalfTheRateWhileTyping)
{
    makeView();
    runDialog([](QDialog &d) {
        type(d, osc_id::kFmax, "30000");
        EXPECT_EQ(field(d, osc_id::kFmax)->text(), "22050");
        type(d, osc_id::kFmax, "12000.7");
        EXPECT_EQ(field(d, osc_id::kFmax)->text(), "12000.7");
        clickOk(d);
    });
    EXPECT_FLOAT_EQ(view->params().Fmax, 12000.7f);
    // The expected value goes through float first, because the parameter is a float and 12000.7
    // has no exact float form; the plain double would differ slightly.
    EXPECT_DOUBLE_EQ(view->engine().working().fmax, static_cast<double>(12000.7f)) << "used as is while running";
    EXPECT_EQ(view->engine().state(), CaptureState::Monitoring) << "OK restarts monitoring";
}

// The first OK is refused with a message, and the same open dialog then takes corrected values.
// Both attempts happen within one runDialog call.
TEST_F(ParameterDialogTest, AValueOutsideItsLimitsKeepsTheDialogOpen)
{
    makeView();
    runDialog([this](QDialog &d) {
        type(d, osc_id::kRate, "100");
        clickOk(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(messages, QStringList{"Please enter an integer between 4000 and 96000."});
        type(d, osc_id::kRate, "8000");
        type(d, osc_id::kBps, "1");
        clickOk(d);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(view->params().Sr, 8000);
    EXPECT_EQ(view->params().Bps, 1);
}

TEST_F(ParameterDialogTest, OnlyAFormatChangeEmptiesTheRecording)
{
    makeView();
    recordOneBuffer();
    // Opening the dialog ends capture, so this size is what the store must still hold after the
    // first OK.
    const std::uint64_t recorded = view->recordStore().size();
    runDialog([](QDialog &d) {
        type(d, osc_id::kFloor, "60");
        clickOk(d);
    });
    EXPECT_EQ(view->params().Fl, 60);
    EXPECT_EQ(view->recordStore().size(), recorded) << "Floor keeps the recorded bytes";
    answers = {orux::MessageAnswer::No}; // the take is not wanted
    runDialog([](QDialog &d) {
        type(d, osc_id::kRate, "48000");
        clickOk(d);
    });
    EXPECT_EQ(view->recordStore().size(), 0u) << "a new rate empties them";
    EXPECT_EQ(view->engine().state(), CaptureState::Monitoring);
}

// The question comes before the new format is applied. Cancelling it must therefore drop the whole
// change, since recorded bytes can only be read with the format they were taken in.
TEST_F(ParameterDialogTest, ANewFormatAsksFirstAndADismissedQuestionKeepsTakeAndSettings)
{
    makeView();
    recordOneBuffer();
    const std::vector<std::byte> recorded = storedBytes(view->recordStore());
    // Drops earlier messages so that the comparison below sees the question alone.
    messages.clear();
    answers = {orux::MessageAnswer::Cancel}; // Esc on the question
    runDialog([](QDialog &d) {
        type(d, osc_id::kRate, "48000");
        clickOk(d);
    });
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(osc_text::kSaveOnClose)});
    EXPECT_EQ(storedBytes(view->recordStore()), recorded);
    EXPECT_EQ(view->params().Sr, 44100) << "the take's format stays in force";
}

// Monitoring runs before the dialog opens, so Idle at the end shows that a cancelled dialog does
// not restart it, unlike OK.
TEST_F(ParameterDialogTest, CancelLeavesSettingsAndCaptureStopped)
{
    makeView();
    ASSERT_TRUE(view->startMonitoring());
    runDialog([](QDialog &d) { type(d, osc_id::kRate, "8000"); });
    EXPECT_EQ(view->params().Sr, 44100);
    EXPECT_EQ(view->engine().state(), CaptureState::Idle);
}

TEST_F(ParameterDialogTest, DefaultFillsEveryControlAndOkTakesThemBack)
{
    makeView();
    // A reference to the view's live parameters: the values set here fill the dialog, and the
    // comparisons after OK read what the dialog wrote back.
    COscParams &p = view->params();
    p.Fl = 10;
    p.Iwin = 0;
    p.Pmax = 25;
    p.Rmin = 90;
    p.FftXScale = 2;
    p.FftPeakHold = 3;
    p.Pictures = 3;
    runDialog([](QDialog &d) {
        EXPECT_EQ(field(d, osc_id::kSkip)->text(), "2");
        QTest::mouseClick(d.findChild<QPushButton *>(QString::number(osc_id::kDefault)), Qt::LeftButton);
        clickOk(d);
    });
    const COscParams defaults;
    EXPECT_EQ(p.Fl, defaults.Fl);
    EXPECT_EQ(p.Iwin, defaults.Iwin);
    EXPECT_EQ(p.Pmax, defaults.Pmax);
    EXPECT_EQ(p.Rmin, defaults.Rmin);
    EXPECT_EQ(p.FftXScale, defaults.FftXScale);
    EXPECT_EQ(p.FftPeakHold, defaults.FftPeakHold);
    EXPECT_EQ(p.Pictures, defaults.Pictures);
    // These two were not changed above, so they show that Default and OK leave untouched settings
    // at their defaults.
    EXPECT_EQ(p.Lfft, defaults.Lfft);
    EXPECT_EQ(p.DeviceID, defaults.DeviceID);
}

TEST(OscParamRules, CorrectionsOnOk)
{
    struct Case {
        int sr, bps, lfft, pictures, nch, deviceChannels;
        float fmax;
        int wantLfft, wantPictures, wantNch;
        float wantFmax;
    };
    // Row one: at 8000 Hz an Fmax of 22050 drops to 4000, half the rate, Lfft 16384 becomes 4096
    // and 5 pictures become 1. Row two: 51 pictures are cut to 10, two channels to the single one
    // the device has, and Fmax 0 becomes 22050. Row three: 0 pictures rise to 1, while a channel
    // count of 0 with device channels of -1 and an Fmax within range stay.
    const Case cases[] = {
        {8000, 1, 16384, 5, 2, 2, 22050, 4096, 1, 2, 4000},
        {44100, 2, 4096, 51, 2, 1, 0, 4096, 10, 1, 22050},
        {44100, 2, 4096, 0, 0, -1, 12000.7f, 4096, 1, 0, 12000.7f},
    };
    for (const Case &c : cases) {
        COscParams p;
        p.Sr = c.sr;
        p.Bps = c.bps;
        p.Lfft = c.lfft;
        p.Pictures = c.pictures;
        p.Nch = c.nch;
        p.Fmax = c.fmax;
        correctParams(p, c.deviceChannels);
        EXPECT_EQ(p.Lfft, c.wantLfft) << c.sr;
        EXPECT_EQ(p.Pictures, c.wantPictures) << c.sr;
        EXPECT_EQ(p.Nch, c.wantNch) << c.sr;
        EXPECT_FLOAT_EQ(p.Fmax, c.wantFmax) << c.sr;
    }
    // A value above half the rate and a negative one both end at half the rate, here 22050; one in
    // between is returned unchanged.
    EXPECT_EQ(checkedFmax(30000, 44100), 22050);
    EXPECT_EQ(checkedFmax(-1, 44100), 22050);
    EXPECT_EQ(checkedFmax(1000, 44100), 1000);
}

} // namespace
} // namespace osc
