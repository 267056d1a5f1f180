/*
 * Ties a document and its views to one subwindow and decides which view hears that it is active.
 * Focus selects the view, while the window state decides whether the frame counts as active; both
 * paths end in notifyActive. m_frameActive joins them, so changing panes in an inactive frame
 * notifies nobody until the frame is activated.
 */
#include "ChildFrame.h"

#include "Document.h"
#include "View.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSplitter>

namespace orux {

namespace {
// The top pane of a split frame takes this share of the height.
constexpr int kTopPaneNumerator = 4;
constexpr int kTopPaneDenominator = 5;
} // namespace

ChildFrame::ChildFrame(std::unique_ptr<Document> document) : m_document(document.release())
{
    m_document->setParent(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_document->title());
    m_document->setTitleListener([this](const QString &title) { setWindowTitle(title); });
    connect(this, &QMdiSubWindow::windowStateChanged, this, &ChildFrame::frameStateChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

ChildFrame::~ChildFrame()
{
    // The window closes while its bases go; that must not reach this frame.
    m_document->setTitleListener({});
    // Drops the focusChanged connection, whose lambda would otherwise call views() on a
    // half-destroyed frame.
    qApp->disconnect(this);
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, &ChildFrame::frameStateChanged);
}

bool ChildFrame::createClient(const ViewFactory &makeView)
{
    View *view = makeView(*m_document);
    if (!view)
        return false;
    setWidget(view);
    m_activeView = view;
    return true;
}

void ChildFrame::setSplitClient(View *top, View *bottom)
{
    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(top);
    m_splitter->addWidget(bottom);
    // These factors share out later resizes; the first split is set in showEvent.
    m_splitter->setStretchFactor(0, kTopPaneNumerator);
    m_splitter->setStretchFactor(1, kTopPaneDenominator - kTopPaneNumerator);
    setWidget(m_splitter);
    m_activeView = top;
}

QList<View *> ChildFrame::views() const
{
    QList<View *> panes;
    if (m_splitter) {
        for (int k = 0; k < m_splitter->count(); ++k) {
            if (auto *view = dynamic_cast<View *>(m_splitter->widget(k)))
                panes.append(view);
        }
    } else if (auto *view = dynamic_cast<View *>(widget())) {
        panes.append(view);
    }
    return panes;
}

void ChildFrame::setActiveView(View *view)
{
    if (!view || !views().contains(view))
        return;
    if (view != m_activeView) {
        View *previous = m_activeView.data();
        // Updated before setFocus below, so the focus change that follows finds this view already
        // active and focusMoved doesn't call back in. The old view is told first, so two panes are
        // never active together.
        m_activeView = view;
        if (m_frameActive) {
            notifyActive(previous, false);
            notifyActive(view, true);
        }
    }
    view->setFocus(Qt::OtherFocusReason);
}

void ChildFrame::activateNextPane(bool forward)
{
    const QList<View *> panes = views();
    if (panes.size() < 2)
        return;
    const qsizetype at = panes.indexOf(m_activeView.data());
    const qsizetype count = panes.size();
    // Adding count - 1 steps back without a negative remainder: with two panes, from 0 it gives (0
    // + 1) % 2 = 1. An unknown active view counts as pane 0.
    setActiveView(panes[((at < 0 ? 0 : at) + (forward ? 1 : count - 1)) % count]);
}

void ChildFrame::closeByOwner()
{
    // Must precede close(), as closeEvent reads it to skip onSystemClose.
    m_ownerClose = true;
    close();
}

ChildFrame *ChildFrame::frameOf(const QWidget *widget)
{
    // The search begins at the parent, so a frame passed in doesn't find itself.
    for (QWidget *at = widget ? widget->parentWidget() : nullptr; at; at = at->parentWidget()) {
        if (auto *frame = dynamic_cast<ChildFrame *>(at))
            return frame;
    }
    return nullptr;
}

void ChildFrame::closeEvent(QCloseEvent *event)
{
    if (!m_ownerClose)
        onSystemClose();
    QMdiSubWindow::closeEvent(event);
}

void ChildFrame::showEvent(QShowEvent *event)
{
    QMdiSubWindow::showEvent(event);
    // Done once, on the first show, so that hiding and showing again keeps a split the user has
    // dragged.
    if (m_splitter && !m_panesSized) {
        m_panesSized = true;
        const int height = m_splitter->height();
        const int top = height * kTopPaneNumerator / kTopPaneDenominator;
        // The bottom pane takes the rounding remainder: a height of 503 splits into 402 and 101.
        m_splitter->setSizes({top, height - top});
    }
}

void ChildFrame::frameStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    const bool active = newState.testFlag(Qt::WindowActive);
    // Changes such as maximizing leave the active flag alone and stop here, as does a state
    // already reported.
    if (active == oldState.testFlag(Qt::WindowActive) || active == m_frameActive)
        return;
    m_frameActive = active;
    notifyActive(m_activeView.data(), active);
}

// A click or Tab into a pane makes that pane the active view.
void ChildFrame::focusMoved(QWidget *now)
{
    // Focus landing outside the panes matches none of them, so the active view stays as it was.
    for (View *view : views()) {
        if (now && (now == view || view->isAncestorOf(now))) {
            if (view != m_activeView)
                setActiveView(view);
            return;
        }
    }
}

void ChildFrame::notifyActive(View *view, bool active)
{
    // The view may be null: none was set yet, or it was deleted and the QPointer cleared itself.
    if (view)
        view->onActivateView(active);
}

} // namespace orux
