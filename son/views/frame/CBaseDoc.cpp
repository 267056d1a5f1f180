/*
 * Takes the window's item from the host, accepting a null one.
 */
#include "CBaseDoc.h"

#include "ViewHost.h"

bool CBaseDoc::onNewDocument()
{
    m_item = m_host.takePendingItem(m_kind);
    return true;
}
