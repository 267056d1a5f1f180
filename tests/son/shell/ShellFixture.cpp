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

namespace {

// Qt warns when a window's paint ends while another painter on the same
// window is still open: a nested repaint (status bar, head window) started
// inside a paint event, which can leave stale pixels.
std::atomic<int> g_nestedPaints{0};
QtMessageHandler g_previousHandler = nullptr;

void countNestedPaints(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("called with active painter")))
        ++g_nestedPaints;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

void ShellFixture::SetUp()
{
    ConfigHome::SetUp();
    m_savedBackend = orux::audio::setDefaultBackend(&backend);
    messages = std::make_unique<MessageRecorder>();
    g_nestedPaints = 0;
    g_previousHandler = qInstallMessageHandler(countNestedPaints);
}

void ShellFixture::TearDown()
{
    stop();
    qInstallMessageHandler(g_previousHandler);
    EXPECT_EQ(g_nestedPaints, 0) << "a window repainted another while its own painter was open";
    messages.reset();
    orux::audio::setDefaultBackend(m_savedBackend);
    ConfigHome::TearDown();
}

bool ShellFixture::start(const QStringList &arguments)
{
    AppParts parts;
    parts.dialogs = hooks;
    parts.soundFileDialogs = dialogs;
    parts.templates = analysisTemplates;
    parts.headWindow = analysisHeadWindow;
    parts.bitmapChooser = [this](QWidget *) {
        ++bitmapAsked;
        return bitmapAnswer;
    };
    app = std::make_unique<COruxSonApp>(std::move(parts));
    const bool started = app->initInstance(arguments);
    if (CMainFrame *shown = app->mainFrame()) {
        QApplication::setActiveWindow(shown);
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(shown);
    }
    return started;
}

void ShellFixture::stop()
{
    app.reset();
    flushDeletions();
}

CMainFrame &ShellFixture::frame() const { return *app->mainFrame(); }

CProjectTree &ShellFixture::tree() const { return app->tree(); }

QString ShellFixture::makeWave(const std::string &name, int frames, int channels)
{
    constexpr int kBits = 16;
    constexpr uint32_t kRate = 44100;
    Bytes data;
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

void ShellFixture::flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void ShellFixture::press(int key, Qt::KeyboardModifiers modifiers) const
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &frame(), Qt::Key(key), modifiers);
}

void ShellFixture::clickNode(QTreeWidgetItem *node) const
{
    CProjectTree &shown = tree();
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, shown.visualItemRect(node).center());
}

std::vector<std::string> ShellFixture::shownTexts() const
{
    std::vector<std::string> texts;
    for (const ShownMessage &message : messages->shown)
        texts.push_back(message.text);
    return texts;
}
