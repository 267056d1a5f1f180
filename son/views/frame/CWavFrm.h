// The frame of a waveform window: one view, no splitter. UI thread only.
#pragma once

#include "CBaseFrm.h"
#include "COruxSonApp.h"

class CWavFrm : public CBaseFrm {
public:
    CWavFrm(std::unique_ptr<orux::Document> document, COruxSonApp &app) : CBaseFrm(std::move(document), app.tree()) {}
};
