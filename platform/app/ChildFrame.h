// A child window of the multiple-document frame: it owns its document and
// holds one view or two views split one above the other (the top pane four
// fifths of the height). It tracks which view is active and tells the views
// when they become or stop being active. UI thread only.
#pragma once

#include "View.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QSplitter;

namespace orux {

class Document;

class ChildFrame : public QMdiSubWindow {
public:
    // Makes a view of the template's view class for document; the view is
    // parented by the frame.
    using ViewFactory = std::function<View *(Document &)>;

    // Takes document; it lives as long as the frame. The frame's title
    // follows the document's title. Deleted on close.
    explicit ChildFrame(std::unique_ptr<Document> document);
    ~ChildFrame() override;

    Document *document() const { return m_document; }

    // Builds the client area; the default is one view made by makeView.
    // False when a view could not be made (the template then gives up).
    virtual bool createClient(const ViewFactory &makeView);

    // The views in pane order.
    QList<View *> views() const;
    View *activeView() const { return m_activeView.data(); }
    // Makes view (one of this frame's) the active view and gives it the focus.
    void setActiveView(View *view);
    bool isSplit() const { return m_splitter != nullptr; }
    // F6 and Shift+F6: activates the next (or previous) pane of a split frame.
    void activateNextPane(bool forward);

    // Closes the frame without asking the program first: for the owner of
    // what the frame shows, which has already taken it away.
    void closeByOwner();

    // The frame that holds widget, or null.
    static ChildFrame *frameOf(const QWidget *widget);

protected:
    // Splits the client into top (four fifths of the height) and bottom.
    void setSplitClient(View *top, View *bottom);

    // The user asked to close the frame (close box, system menu, Ctrl+F4);
    // runs before the frame closes.
    virtual void onSystemClose() {}

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void frameStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void focusMoved(QWidget *now);
    void notifyActive(View *view, bool active);

    Document *m_document; // owned as a child object
    QSplitter *m_splitter = nullptr;
    QPointer<View> m_activeView;
    bool m_frameActive = false;
    bool m_ownerClose = false;
    bool m_panesSized = false;
};

} // namespace orux
