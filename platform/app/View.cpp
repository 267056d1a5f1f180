/*
 * Enters a view in its document's list and takes it out again if the document still exists.
 */
#include "View.h"

#include "Document.h"

namespace orux {

View::View(Document &document, QWidget *parent) : QWidget(parent), m_document(&document)
{
    setFocusPolicy(Qt::StrongFocus);
    document.addView(this);
}

View::~View()
{
    if (m_document)
        m_document->removeView(this);
}

} // namespace orux
