#include "CSonScrollView.h"

#include "CSonDoc.h"
#include "HeadSelection.h"
#include "resources/son/ViewLayout.h"

CSonScrollView::CSonScrollView(ViewHost &host, orux::Document &document)
    : PlainPane(host, document, son_view::kTimeContextMenu)
{
}

CSfSon *CSonScrollView::sonagram() const
{
    const auto *doc = dynamic_cast<const CSonDoc *>(document());
    return doc ? doc->sonagram() : nullptr;
}

void CSonScrollView::UpdateHeadSelection()
{
    if (CSfSon *item = sonagram())
        publishHeadSelection(*item, std::int32_t(item->span().channel));
}
