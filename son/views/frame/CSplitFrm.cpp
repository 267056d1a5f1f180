/*
 * Builds both panes on the frame's document and installs them together or not at all.
 */
#include "CSplitFrm.h"

CSplitFrm::CSplitFrm(std::unique_ptr<orux::Document> document, ViewHost &host, ViewFactory makeBottom)
    : CBaseFrm(std::move(document), host), m_makeBottom(std::move(makeBottom))
{
}

bool CSplitFrm::createClient(const ViewFactory &makeView)
{
    orux::View *top = makeView(*document());
    orux::View *bottom = top && m_makeBottom ? m_makeBottom(*document()) : nullptr;
    // Reached also when the top view or the factory is missing; a top view made alone is deleted
    // because setSplitClient never received it.
    if (!bottom) {
        delete top;
        return false;
    }
    setSplitClient(top, bottom);
    return true;
}
