#include "CSplitFrm.h"

CSplitFrm::CSplitFrm(std::unique_ptr<orux::Document> document, CProjectTree &tree, ViewFactory makeBottom)
    : CBaseFrm(std::move(document), tree), m_makeBottom(std::move(makeBottom))
{
}

bool CSplitFrm::createClient(const ViewFactory &makeView)
{
    orux::View *top = makeView(*document());
    orux::View *bottom = top && m_makeBottom ? m_makeBottom(*document()) : nullptr;
    if (!bottom) {
        delete top;
        return false;
    }
    setSplitClient(top, bottom);
    return true;
}
