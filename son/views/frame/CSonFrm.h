// The frame of a sonagram window: the sonagram above, its RMS pane below.
// UI thread only.
#pragma once

#include "CSplitFrm.h"

class COruxSonApp;

class CSonFrm : public CSplitFrm {
public:
    CSonFrm(std::unique_ptr<orux::Document> document, COruxSonApp &app);
};
