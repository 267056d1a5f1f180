/*
 * Runs the whole program inside a test with its surroundings replaced. SetUp installs the
 * simulated audio backend, the message recorder and a watch on painting; start builds the
 * application from the fixture's hooks, stub dialogs and prepared answers; TearDown ends the
 * program and then puts the surroundings back. In between, the helpers drive the program by
 * synthesized clicks and keys or by direct calls to the tree. frame and tree reach through app, so
 * they and the helpers built on them need start first.
 */
#include "ShellFixture.h"

#include "AnalysisViews.h"
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "ChildFrame.h"
#include "SoundFixtures.h"
#include "platform/audio/DefaultBackend.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// Counts the paints that begin while another widget is still inside its own
// paint event: a repaint forced from a paint handler (an info text, a head
// window), which draws over half-made pixels.
class NestedPaintCheck : public QObject {
public:
    int nested = 0;

protected:
    // Installed on the application object, this sees a paint event before its widget does, so a
    // widget already marked as painting at that moment is an outer one. Returning false lets the
    // event go on to its widget.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidgetList widgets = QApplication::allWidgets();
        if (std::any_of(widgets.begin(), widgets.end(), [watched](const QWidget *widget) {
                return widget != watched && widget->testAttribute(Qt::WA_WState_InPaintEvent);
            }))
            ++nested;
        return false;
    }
};

// Exists from SetUp to TearDown; nestedPaints reads it without a null check.
std::unique_ptr<NestedPaintCheck> g_paintCheck;

} // namespace

void ShellFixture::SetUp()
{
    ConfigHome::SetUp();
    // The call hands back the backend it replaces, which TearDown needs to restore.
    m_savedBackend = orux::audio::setDefaultBackend(&backend);
    messages = std::make_unique<MessageRecorder>();
    g_paintCheck = std::make_unique<NestedPaintCheck>();
    qApp->installEventFilter(g_paintCheck.get());
}

void ShellFixture::TearDown()
{
    // The program goes first, while the recorder, the paint check and the simulated backend still
    // exist, so what it does on exit is still caught. After a test's own stop this finds nothing
    // left to end.
    stop();
    EXPECT_EQ(g_paintCheck->nested, 0) << "a widget was painted while another was inside its paint event";
    g_paintCheck.reset();
    messages.reset();
    orux::audio::setDefaultBackend(m_savedBackend);
    ConfigHome::TearDown();
}

bool ShellFixture::start(const QStringList &arguments)
{
    AppParts parts;
    // The hooks are assigned by value here, so a test changes them before start. The sound-file
    // dialogs are shared, and the two choosers below read their answers when asked, so those can
    // change while the program runs.
    parts.dialogs = hooks;
    parts.soundFileDialogs = dialogs;
    parts.templates = analysisTemplates;
    parts.headWindow = analysisHeadWindow;
    parts.bitmapChooser = [this](QWidget *) {
        ++bitmapAsked;
        return bitmapAnswer;
    };
    parts.valuesChooser = [this](QWidget *) { return valuesAnswer; };
    app = std::make_unique<COruxSonApp>(std::move(parts));
    const bool started = app->initInstance(arguments);
    // The frame is looked for even when initInstance failed. It is made active because press sends
    // keys to the focus widget, which exists only in an active window.
    if (CMainFrame *shown = app->mainFrame()) {
        QApplication::setActiveWindow(shown);
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(shown);
    }
    return started;
}

void ShellFixture::stop()
{
    app.reset();
    // No event loop runs between the steps of a test, so deletions the program deferred would
    // otherwise stay pending.
    flushDeletions();
}

int ShellFixture::nestedPaints() const { return g_paintCheck->nested; }

CMainFrame &ShellFixture::frame() const { return *app->mainFrame(); }

CProjectTree &ShellFixture::tree() const { return app->tree(); }

QString ShellFixture::makeWave(const std::string &name, int frames, int channels)
{
    constexpr int kBits = 16;
    constexpr uint32_t kRate = 44100;
    Bytes data;
    // Samples are interleaved: channel c of frame f holds 37 * (channels * f + c), cut to 16 bits.
    // Sample 885 is 32745; sample 886 would be 32782 and reads as -32754.
    for (int k = 0; k < frames * channels; ++k)
        putLe16(data, uint32_t(k * 37) & 0xffff);
    return QString::fromStdString(writeTempFile(name, canonicalWave(channels, kBits, kRate, data)));
}

CSfHead *ShellFixture::openFile(const QString &path)
{
    if (tree().open(path) != 1)
        return nullptr;
    return dynamic_cast<CSfHead *>(CProjectTree::itemOf(tree().findFile(path)));
}

// The band in left and right stays as it was; a test that needs one sets it itself.
void ShellFixture::selectRegion(CSfHead &head, int start, int end, int channel)
{
    head.record().task.start = start;
    head.record().task.end = end;
    head.record().task.channel = channel;
}

CSfHead *ShellFixture::openWithRegion(const std::string &name, int start, int end)
{
    constexpr int kOneSecond = 44100;
    CSfHead *head = openFile(makeWave(name, kOneSecond));
    if (head)
        selectRegion(*head, start, end);
    return head;
}

bool ShellFixture::insertOver(const QString &path, int first, int end, AnalysisKind kind)
{
    CSfHead *head = openFile(path);
    if (!head)
        return false;
    selectRegion(*head, first, end);
    switch (kind) {
    case AnalysisKind::Sonagram: return tree().insertSonagram(head) == 1;
    case AnalysisKind::Spectrum: return tree().insertSpectrum(head) == 1;
    case AnalysisKind::Waveform: break;
    }
    return tree().insertWaveform(head) == 1;
}

void ShellFixture::answerTasksWithTheWholeRegion()
{
    hooks.task = [](QWidget *, TaskRegion &region) {
        region.start = region.minimum;
        region.end = region.maximum;
        region.length = region.end - region.start;
        return true;
    };
}

orux::ChildFrame *ShellFixture::activeFrame() const { return frame().activeFrame(); }

bool ShellFixture::waitForComputation() const
{
    // The window may be deleted during the wait. The guarded pointer then turns null, which counts
    // as finished, as does having no active window at the start.
    const QPointer<orux::ChildFrame> window = activeFrame();
    return QTest::qWaitFor(
        [window] {
            if (!window)
                return true;
            const QList<orux::View *> panes = window->views();
            return std::none_of(panes.begin(), panes.end(),
                                [](const QWidget *pane) { return pane->cursor().shape() == Qt::WaitCursor; });
        },
        60000);
}

int ShellFixture::windowCount() const { return int(frame().mdiArea().subWindowList().size()); }

// Processing events does not by itself deliver deferred deletions posted outside a running loop,
// so they are sent explicitly, for all receivers.
void ShellFixture::flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void ShellFixture::press(int key, Qt::KeyboardModifiers modifiers) const
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &frame(), Qt::Key(key), modifiers);
}

void ShellFixture::clickNode(QTreeWidgetItem *node) const
{
    CProjectTree &shown = tree();
    // visualItemRect answers in viewport coordinates, so the click has to go to the viewport and
    // not to the tree widget.
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, shown.visualItemRect(node).center());
}

std::vector<std::string> ShellFixture::shownTexts() const
{
    std::vector<std::string> texts;
    for (const ShownMessage &message : messages->shown)
        texts.push_back(message.text);
    return texts;
}
