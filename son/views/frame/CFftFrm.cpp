/*
 * Gives the split frame a bottom-pane factory that holds app by reference, so app must outlive it.
 */
#include "CFftFrm.h"

#include "CFftScrollView2.h"
#include "COruxSonApp.h"

CFftFrm::CFftFrm(std::unique_ptr<orux::Document> document, COruxSonApp &app)
    : CSplitFrm(std::move(document), app.tree(),
                [&app](orux::Document &doc) { return new CFftScrollView2(app, doc); })
{
}
