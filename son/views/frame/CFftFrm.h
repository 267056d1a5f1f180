// The frame of a spectrum window: the spectrum above, its waveform pane
// below. UI thread only.
#pragma once

#include "CSplitFrm.h"

class COruxSonApp;

class CFftFrm : public CSplitFrm {
public:
    CFftFrm(std::unique_ptr<orux::Document> document, COruxSonApp &app);
};
