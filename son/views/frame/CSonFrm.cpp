/*
 * Supplies the lower pane through a factory that holds app by reference, so app must outlive it.
 */
#include "CSonFrm.h"

#include "COruxSonApp.h"
#include "CSonScrollView2.h"

CSonFrm::CSonFrm(std::unique_ptr<orux::Document> document, COruxSonApp &app)
    : CSplitFrm(std::move(document), app.tree(),
                [&app](orux::Document &doc) { return new CSonScrollView2(app, doc); })
{
}
