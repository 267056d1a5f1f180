/*
 * Keeps a document's title and its list of guarded view pointers. The other readers go through
 * views(), so a view that has already been destroyed is skipped, not dereferenced.
 */
#include "Document.h"

#include "View.h"

namespace orux {

void Document::setTitle(const QString &title)
{
    m_title = title;
    if (m_titleListener)
        m_titleListener(title);
}

QList<View *> Document::views() const
{
    QList<View *> alive;
    for (const QPointer<View> &view : m_views) {
        if (view)
            alive.append(view.data());
    }
    return alive;
}

View *Document::firstView() const
{
    const QList<View *> alive = views();
    return alive.isEmpty() ? nullptr : alive.first();
}

void Document::addView(View *view)
{
    if (view && !m_views.contains(view))
        m_views.append(view);
}

void Document::removeView(View *view) { m_views.removeAll(view); }

void Document::updateAllViews()
{
    // update() only schedules a paint event, so the repaints follow once control is back in the
    // event loop.
    for (View *view : views())
        view->update();
}

} // namespace orux
