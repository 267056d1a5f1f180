/*
 * Builds the one or two views of an analysis window and has the tree drop the active view's item
 * when the user closes it.
 */
#include "PlaceholderFrame.h"

#include "CProjectTree.h"
#include "PlaceholderView.h"

PlaceholderFrame::PlaceholderFrame(std::unique_ptr<orux::Document> document, CProjectTree &tree,
                                   ViewFactory makeBottom)
    : ChildFrame(std::move(document)), m_tree(tree), m_makeBottom(std::move(makeBottom))
{
}

bool PlaceholderFrame::createClient(const ViewFactory &makeView)
{
    if (!m_makeBottom)
        return ChildFrame::createClient(makeView);
    orux::View *top = makeView(*document());
    orux::View *bottom = top ? m_makeBottom(*document()) : nullptr;
    // Both panes or none: setSplitClient has not taken the top view yet, so it is deleted here
    // when the bottom one fails.
    if (!bottom) {
        delete top;
        return false;
    }
    setSplitClient(top, bottom);
    return true;
}

void PlaceholderFrame::onSystemClose()
{
    if (auto *view = dynamic_cast<PlaceholderView *>(activeView()))
        m_tree.removeItem(view->GetItem());
}
