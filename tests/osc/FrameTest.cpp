// The monitor's frame as the user drives it: command keys and the enable
// and mark rules, the mixer's presence, Space and the minimum size.
#include "OscViewFixture.h"

#include "osc/CSDKMainFrame.h"
#include "osc/OscAxes.h"
#include "resources/osc/OscFrameTexts.h"
#include "resources/osc/OscIds.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>

namespace osc {
namespace {

// Drives a real, shown frame by key presses on the simulated input. PATH is saved and put back
// around each test because the mixer test replaces it.
class FrameTest : public OscViewFixture {
protected:
    void SetUp() override
    {
        OscViewFixture::SetUp();
        m_path = std::getenv("PATH");
        backend.setSignal(pcm16([](std::uint64_t frame, int) { return static_cast<std::int16_t>(frame % 100 * 50); }));
    }
    void TearDown() override
    {
        // The frame goes first, while the backend and message handling of the base fixture are
        // still in place.
        frame.reset();
        ::setenv("PATH", m_path.c_str(), 1);
        OscViewFixture::TearDown();
    }
    // Waits until the window is exposed, since key presses are sent to its window handle, which
    // exists only once it is shown.
    void makeFrame()
    {
        frame = std::make_unique<CSDKMainFrame>(std::make_unique<COruxOscDoc>());
        frame->resize(900, 600);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    // Ctrl+Alt is the default because the transport commands use it; Space has to be sent with
    // NoModifier.
    void key(int k, Qt::KeyboardModifiers mods = Qt::ControlModifier | Qt::AltModifier)
    {
        QTest::keyClick(frame->windowHandle(), static_cast<Qt::Key>(k), mods);
    }
    QAction *command(int id) const { return frame->command(id); }
    COruxOscView &frameView() const { return *frame->view(); }
    // Advances the input by one buffer and then delivers the engine's posted events. Handling one
    // event may post another, so delivery is repeated; rounds with nothing waiting do no harm.
    void runFrameBuffer()
    {
        backend.advance(static_cast<std::uint64_t>(frameView().engine().working().bufferFrames()));
        for (int round = 0; round < 64; ++round)
            QCoreApplication::sendPostedEvents(&frameView().engine(), 0);
    }

    std::unique_ptr<CSDKMainFrame> frame;

private:
    std::string m_path;
};

// Space steps down one state at a time: Recording to Monitoring, then Monitoring to Idle. A
// disabled command's key must do nothing, which the unchanged state after Ctrl+Alt+B and
// Ctrl+Alt+Y shows. After Rewind capture runs on, yet Start is no longer marked.
TEST_F(FrameTest, CommandRulesWhileRecordingAndAfterRewind)
{
    makeFrame();
    key(Qt::Key_R);
    ASSERT_EQ(frameView().engine().state(), CaptureState::Recording);
    EXPECT_FALSE(command(osc_id::kStart)->isEnabled());
    EXPECT_TRUE(command(osc_id::kRecord)->isChecked());
    EXPECT_FALSE(command(osc_id::kRewind)->isEnabled());
    EXPECT_FALSE(command(osc_id::kParameter)->isEnabled());
    EXPECT_TRUE(command(osc_id::kStop)->isEnabled());
    key(Qt::Key_B); // Rewind is disabled while recording
    EXPECT_EQ(frameView().engine().state(), CaptureState::Recording);

    key(Qt::Key_Y); // and so is Start
    EXPECT_EQ(frameView().engine().state(), CaptureState::Recording);

    key(Qt::Key_Space, Qt::NoModifier); // Space while recording switches to monitoring
    EXPECT_EQ(frameView().engine().state(), CaptureState::Monitoring);
    EXPECT_TRUE(command(osc_id::kStart)->isChecked());
    EXPECT_FALSE(command(osc_id::kRecord)->isChecked());
    key(Qt::Key_B);
    EXPECT_EQ(frameView().engine().state(), CaptureState::Unflagged);
    EXPECT_FALSE(command(osc_id::kStart)->isChecked());
    const QImage before = frameView().image().copy();
    runFrameBuffer();
    EXPECT_NE(frameView().image(), before) << "the displays keep running";

    key(Qt::Key_T);
    EXPECT_EQ(frameView().engine().state(), CaptureState::Idle);
    key(Qt::Key_Y);
    EXPECT_EQ(frameView().engine().state(), CaptureState::Monitoring);
    EXPECT_TRUE(command(osc_id::kStart)->isChecked());
    key(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(frameView().engine().state(), CaptureState::Idle);
    EXPECT_FALSE(command(osc_id::kStart)->isChecked());
}

TEST_F(FrameTest, MixerOnlyWithAVolumeControlOnThePath)
{
    // PATH is cut down to one empty folder, so a volume control installed on the test machine
    // cannot be found.
    const std::filesystem::path bin = userFolder().parent_path() / "bin";
    std::filesystem::create_directories(bin);
    ::setenv("PATH", bin.c_str(), 1);
    makeFrame();
    EXPECT_FALSE(command(osc_id::kMixer)->isEnabled());

    frame.reset();
    const std::filesystem::path program = bin / "pwvucontrol";
    std::ofstream(program) << "#!/bin/sh\n";
    // The new file is not executable by itself. The temporary stream has already closed it at the
    // end of the line before.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    makeFrame();
    EXPECT_TRUE(command(osc_id::kMixer)->isEnabled());
}

// No empties the store, so nothing is left to ask about when the frame is destroyed.
TEST_F(FrameTest, ClosingAsksOnceAboutAnUnsavedRecording)
{
    makeFrame();
    key(Qt::Key_R);
    runFrameBuffer();
    ASSERT_GT(frameView().recordStore().size(), 0u);
    // Has to be ready before close(), which asks and acts on the answer before it returns.
    answers = {orux::MessageAnswer::No};
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(messages, QStringList{"Save Recorded Data on File?"});
    EXPECT_EQ(frameView().recordStore().size(), 0u) << "No deletes the recording";
    frame.reset();
    EXPECT_EQ(messages.size(), 1) << "and it is not asked again when the view goes";
}

// Both dismissals must count as a refusal to close, unlike No, which deletes the take and lets the
// window go.
TEST_F(FrameTest, EscOrClosingTheSaveQuestionKeepsTheWindowAndTheTake)
{
    makeFrame();
    key(Qt::Key_R);
    runFrameBuffer();
    const std::uint64_t recorded = frameView().recordStore().size();
    ASSERT_GT(recorded, 0u);
    // The real box, dismissed as a user does: Esc, then its close button.
    const orux::MessageHandler handler = orux::setMessageHandler({});
    const std::function<void(QMessageBox &)> dismissals[] = {
        [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); },
        [](QMessageBox &box) { box.close(); }};
    for (const auto &dismiss : dismissals) {
        bool asked = false;
        // close() does not return while the modal box is open, so the dismissal is scheduled
        // beforehand and runs from the box's own event loop. The captured references stay valid
        // because close() returns within the same pass.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text() == "Save Recorded Data on File?";
            dismiss(*box);
        });
        EXPECT_FALSE(frame->close());
        EXPECT_TRUE(asked);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frameView().recordStore().size(), recorded) << "the take is kept";
    }
    // The take is still unsaved here, so the scripted handler must be back before the frame is
    // destroyed; otherwise a real box could open and wait for a user.
    orux::setMessageHandler(handler);
}

TEST_F(FrameTest, SilenceForFramesLostWhileRecordingIsToldInTheStatusBar)
{
    makeFrame();
    key(Qt::Key_R);
    runFrameBuffer();
    backend.advance(6 * 44100); // the window thread blocked for 6 s, and one buffer more
    // runFrameBuffer advances the input before it delivers any event, so the first pass adds
    // another 4096 frames to the overflow.
    for (int i = 0; i < 30; ++i)
        runFrameBuffer();
    const QString line = frame->statusBar()->currentMessage();
    // 264600 + 4096 = 268696 frames arrive while nothing is handled. The two queued buffers take
    // 8192 and the four-second backlog 176400, which leaves 84104 lost, or 1.907 s at 44100 Hz.
    EXPECT_TRUE(line.startsWith("Recording: 84104 frames (1.907 s) were lost")) << line.toStdString();
    // The gap begins after the first buffer, the two queued ones and the backlog: 4096 + 8192 +
    // 176400 = 188688 frames, or 4.279 s.
    EXPECT_TRUE(line.contains("at 4.279 s")) << line.toStdString();
}

TEST_F(FrameTest, OpensWhereEveryLabelReadsThenWhereTheUserLeftIt)
{
    const QSize opening(osc_look::kOpenWidth, osc_look::kOpenHeight);
    frame = std::make_unique<CSDKMainFrame>(std::make_unique<COruxOscDoc>());
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    // On a screen smaller than the opening size the window is cut to the available area.
    EXPECT_EQ(frame->size(), opening.boundedTo(frame->screen()->availableGeometry().size()));

    frame->resize(opening); // as on a screen that holds it
    QCoreApplication::processEvents();
    (void)frameView().grab();
    // Read after the grab, which makes the view paint at its new size.
    const OscRect s = frameView().panels().specL;
    const QFontMetrics metrics(frameView().font());
    const double fmax = frameView().params().Fmax;
    // Measures labels in the view's own font. logAxisPlaced returns the labels that find room, so
    // equal counts mean that none was dropped.
    const auto width = [&metrics](const std::string &t) { return metrics.horizontalAdvance(QString::fromStdString(t)); };
    EXPECT_EQ(logAxisPlaced(s.left, s.width(), fmax, width).size(), logAxisLabels(fmax).size())
        << "every octave label of the spectra at the opening size";

    frame->resize(700, 500);
    frame->move(40, 30);
    frame->close();
    // The new frame is constructed before the assignment destroys the old one, so size and
    // position must be stored by the time close() returns, not in the destructor.
    frame = std::make_unique<CSDKMainFrame>(std::make_unique<COruxOscDoc>());
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    EXPECT_EQ(frame->size(), QSize(700, 500));
    EXPECT_EQ(frame->pos(), QPoint(40, 30));
}

// Asking for less than the minimum is not an error; the window just stays at or above it.
TEST_F(FrameTest, CannotBeMadeSmallerThan480By300)
{
    makeFrame();
    frame->resize(200, 100);
    EXPECT_GE(frame->width(), 480);
    EXPECT_GE(frame->height(), 300);
    EXPECT_EQ(frame->minimumSize(), QSize(480, 300));
}

} // namespace
} // namespace osc
