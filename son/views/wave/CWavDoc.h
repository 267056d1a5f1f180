// The document of a waveform window: its CSfWav item. UI thread only.
#pragma once

#include "CBaseDoc.h"
#include "CSfWav.h"

class CWavDoc : public CBaseDoc {
public:
    explicit CWavDoc(ViewHost &host) : CBaseDoc(host, AnalysisKind::Waveform) {}

    CSfWav *waveform() const { return static_cast<CSfWav *>(item()); }
};
