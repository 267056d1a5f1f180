// The document of a spectrum window: its CSfFft item. UI thread only.
#pragma once

#include "CBaseDoc.h"
#include "CSfFft.h"

class CFftDoc : public CBaseDoc {
public:
    explicit CFftDoc(ViewHost &host) : CBaseDoc(host, AnalysisKind::Spectrum) {}

    CSfFft *spectrum() const { return static_cast<CSfFft *>(item()); }
};
