// A document of the multiple-document frame: what its views show, and the
// title its frame displays. Owned by its ChildFrame; the views know it by
// pointer. UI thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace orux {

class View;

class Document : public QObject {
public:
    Document() = default;

    // The new-document step, run by the template before any frame or view
    // exists; false makes the template give up (the document is then freed).
    virtual bool onNewDocument() { return true; }

    QString title() const { return m_title; }
    // Sets the title and passes it to the frame that shows it.
    void setTitle(const QString &title);
    // Told every new title (the frame's window title); one listener.
    void setTitleListener(std::function<void(const QString &)> listener) { m_titleListener = std::move(listener); }

    // The views in the order they were made; the first is the one an item
    // binds to. Views add and remove themselves.
    QList<View *> views() const;
    View *firstView() const;
    void addView(View *view);
    void removeView(View *view);

    // Repaints every view.
    void updateAllViews();

private:
    QString m_title;
    QList<QPointer<View>> m_views;
    std::function<void(const QString &)> m_titleListener;
};

} // namespace orux
