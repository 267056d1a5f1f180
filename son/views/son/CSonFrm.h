// The frame of a sonagram window: the sonagram above, its RMS pane below.
// UI thread only.
#pragma once

#include "CSplitFrm.h"

class CSonFrm : public CSplitFrm {
public:
    using CSplitFrm::CSplitFrm;
};
