/*
 * Reaches the sonagram through the view's document and publishes its region, with its span's own
 * channel, as the head selection.
 */
#include "CSonScrollView.h"

#include "CSonDoc.h"
#include "HeadSelection.h"
#include "resources/son/ViewLayout.h"

CSonScrollView::CSonScrollView(COruxSonApp &app, orux::Document &document)
    : PlainPane(app, document, son_view::kTimeContextMenu)
{
}

CSfSon *CSonScrollView::sonagram() const
{
    // A missing document or one of another type gives null, and UpdateHeadSelection then publishes
    // nothing.
    const auto *doc = dynamic_cast<const CSonDoc *>(document());
    return doc ? doc->sonagram() : nullptr;
}

void CSonScrollView::UpdateHeadSelection()
{
    if (CSfSon *item = sonagram())
        publishHeadSelection(*item, std::int32_t(item->span().channel));
}
