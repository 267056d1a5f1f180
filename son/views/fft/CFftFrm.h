// The frame of a spectrum window: the spectrum above, its waveform pane
// below. UI thread only.
#pragma once

#include "CSplitFrm.h"

class CFftFrm : public CSplitFrm {
public:
    using CSplitFrm::CSplitFrm;
};
