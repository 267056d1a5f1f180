// An analysis frame split in two panes, the top one four fifths of the
// height: the base of the sonagram (CSonFrm) and spectrum (CFftFrm)
// windows. Both panes come from the window's template. UI thread only.
#pragma once

#include "CBaseFrm.h"

class CSplitFrm : public CBaseFrm {
public:
    // makeBottom makes the bottom pane's view, as the template's factory
    // makes the top one.
    CSplitFrm(std::unique_ptr<orux::Document> document, ViewHost &host, ViewFactory makeBottom);

    // Fails when either pane cannot be made.
    bool createClient(const ViewFactory &makeView) override;

private:
    ViewFactory m_makeBottom;
};
