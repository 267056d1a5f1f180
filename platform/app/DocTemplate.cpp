#include "DocTemplate.h"

#include "CascadePlacement.h"
#include "Document.h"
#include "View.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>
#include <optional>

namespace orux {

namespace {
constexpr int kDocumentNameField = 1;
// A new frame covers this share of the area in each direction.
constexpr int kFrameShareNumerator = 3;
constexpr int kFrameShareDenominator = 4;

// The top-left corner of the window opened before frame, when it is shown
// in its normal state; none otherwise.
std::optional<QPoint> previousCorner(QMdiArea &area, const QMdiSubWindow *frame)
{
    const QList<QMdiSubWindow *> windows = area.subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it == frame)
            continue;
        if (!(*it)->isVisible() || (*it)->isMinimized() || (*it)->isMaximized())
            return std::nullopt;
        return (*it)->pos();
    }
    return std::nullopt;
}

// A new frame one title bar below and right of the one before, inside the
// visible workspace (the area's own placement puts the second frame beside
// the first, mostly outside the view).
void placeFrame(QMdiArea &area, QMdiSubWindow &frame)
{
    QStyleOptionTitleBar title;
    title.initFrom(&frame);
    const int step = std::max(frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, &frame), 1);
    const QSize visible = area.viewport()->size();
    frame.setGeometry(cascadedFrame(visible, visible * kFrameShareNumerator / kFrameShareDenominator,
                                    frame.minimumSizeHint(), previousCorner(area, &frame), step));
}
} // namespace

DocTemplate::DocTemplate(int resourceId, QString documentString, QIcon icon, DocumentFactory makeDocument,
                         FrameFactory makeFrame, ChildFrame::ViewFactory makeView)
    : m_resourceId(resourceId), m_documentString(std::move(documentString)), m_icon(std::move(icon)),
      m_makeDocument(std::move(makeDocument)), m_makeFrame(std::move(makeFrame)), m_makeView(std::move(makeView))
{
}

QString DocTemplate::documentString(int field) const { return m_documentString.section(u'\n', field, field); }

Document *DocTemplate::openNewDocument(QMdiArea &area)
{
    std::unique_ptr<Document> document = m_makeDocument();
    if (!document || !document->onNewDocument())
        return nullptr;
    document->setTitle(documentString(kDocumentNameField) + QString::number(++m_untitledCount));
    Document *made = document.get();
    std::unique_ptr<ChildFrame> frame = m_makeFrame(std::move(document));
    if (!frame || !frame->createClient(m_makeView))
        return nullptr;
    frame->setWindowIcon(m_icon);
    ChildFrame *shown = frame.release();
    area.addSubWindow(shown);
    placeFrame(area, *shown);
    for (View *view : shown->views())
        view->onInitialUpdate();
    shown->show();
    area.setActiveSubWindow(shown);
    if (View *active = shown->activeView())
        shown->setActiveView(active);
    return made;
}

} // namespace orux
