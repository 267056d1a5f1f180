// A view of a document: a plain widget that draws the document's data in
// paintEvent and never scrolls. It registers with its document while it
// lives. UI thread only.
#pragma once

#include "Document.h"

#include <QPointer>
#include <QWidget>

namespace orux {

class View : public QWidget {
public:
    explicit View(Document &document, QWidget *parent = nullptr);
    ~View() override;

    // Null once the document is gone.
    Document *document() const { return m_document.data(); }

    // Run once by the template after the frame and all its views exist.
    virtual void onInitialUpdate() {}
    // Told when the view becomes (true) or stops being (false) the active
    // view of the active frame.
    virtual void onActivateView(bool active) { (void)active; }

private:
    QPointer<Document> m_document;
};

} // namespace orux
