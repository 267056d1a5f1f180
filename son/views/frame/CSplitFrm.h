// An analysis frame split in two panes, the top one four fifths of the
// height: the sonagram (CSonFrm) and spectrum (CFftFrm) windows. UI thread
// only.
#pragma once

#include "CBaseFrm.h"

class CSplitFrm : public CBaseFrm {
public:
    // makeBottom makes the bottom pane's view.
    CSplitFrm(std::unique_ptr<orux::Document> document, CProjectTree &tree, ViewFactory makeBottom);

    // Fails when either pane cannot be made.
    bool createClient(const ViewFactory &makeView) override;

private:
    ViewFactory m_makeBottom;
};
