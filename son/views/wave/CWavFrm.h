// The frame of a waveform window: its one view. UI thread only.
#pragma once

#include "CBaseFrm.h"

class CWavFrm : public CBaseFrm {
public:
    using CBaseFrm::CBaseFrm;
};
