// Playback from the head window and from a waveform window on the private
// sound server: the cursors follow what is heard.
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "CTimeCursorView.h"
#include "ChildFrame.h"
#include "HeadWindowPort.h"
#include "ShellFixture.h"
#include "platform/audio/DefaultBackend.h"

#include <QTest>

namespace {

class ViewPlayback : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        orux::audio::setDefaultBackend(nullptr); // the sound server; TearDown puts the fixture's back
    }

    // Starts the program on a two-second stereo file shown whole in a
    // waveform window.
    CTimeCursorView *startWithWaveform()
    {
        const QString path = makeWave("played.wav", 2 * 44100, 2);
        if (!start({"--waveform", path}) || !activeFrame())
            return nullptr;
        return dynamic_cast<CTimeCursorView *>(activeFrame()->activeView());
    }
};

TEST_F(ViewPlayback, WaveformCursorFollowsPlayback)
{
    CTimeCursorView *view = startWithWaveform();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    const int startX = view->cursor().curX;
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(view->cursor().curX > startX + 20, 3000);
    const int later = view->cursor().curX;
    QTRY_VERIFY_WITH_TIMEOUT(view->cursor().curX > later, 3000);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(ViewPlayback, HeadCursorFollowsPlayback)
{
    ASSERT_NE(startWithWaveform(), nullptr);
    QWidget *head = frame().headPort()->headWindow();
    head->setFocus();
    const SfTask &state = tree().currentHead()->record().task;
    QTest::keyClick(head, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(state.playCursor > 22 + 20, 3000);
    const int later = state.playCursor;
    QTRY_VERIFY_WITH_TIMEOUT(state.playCursor > later, 3000);
    QTest::keyClick(head, Qt::Key_Escape);
    EXPECT_TRUE(shownTexts().empty());
}

} // namespace
