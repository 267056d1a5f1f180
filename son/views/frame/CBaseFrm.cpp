/*
 * A user's close asks the host to remove the active view's item; nothing is closed here directly.
 */
#include "CBaseFrm.h"

#include "CBaseScrollView.h"
#include "ViewHost.h"

CBaseFrm::CBaseFrm(std::unique_ptr<orux::Document> document, ViewHost &host)
    : ChildFrame(std::move(document)), m_host(host)
{
}

void CBaseFrm::onSystemClose()
{
    if (auto *view = dynamic_cast<CBaseScrollView *>(activeView()))
        m_host.removeItem(view->GetItem());
}
