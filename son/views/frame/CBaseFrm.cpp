#include "CBaseFrm.h"

#include "CBaseScrollView.h"
#include "CProjectTree.h"

CBaseFrm::CBaseFrm(std::unique_ptr<orux::Document> document, CProjectTree &tree)
    : ChildFrame(std::move(document)), m_tree(tree)
{
}

void CBaseFrm::onSystemClose()
{
    if (auto *view = dynamic_cast<CBaseScrollView *>(activeView()))
        m_tree.removeItem(view->GetItem());
}
