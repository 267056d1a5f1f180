#include "DocTemplate.h"

#include "Document.h"
#include "View.h"

#include <QMdiArea>

namespace orux {

namespace {
constexpr int kDocumentNameField = 1;
// A new frame covers this share of the area in each direction.
constexpr int kFrameShareNumerator = 3;
constexpr int kFrameShareDenominator = 4;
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
    const QSize areaSize = area.viewport()->size();
    shown->resize(areaSize * kFrameShareNumerator / kFrameShareDenominator);
    for (View *view : shown->views())
        view->onInitialUpdate();
    shown->show();
    area.setActiveSubWindow(shown);
    if (View *active = shown->activeView())
        shown->setActiveView(active);
    return made;
}

} // namespace orux
