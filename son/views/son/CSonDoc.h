// The document of a sonagram window: its CSfSon item. UI thread only.
#pragma once

#include "CBaseDoc.h"
#include "CSfSon.h"

class CSonDoc : public CBaseDoc {
public:
    explicit CSonDoc(ViewHost &host) : CBaseDoc(host, AnalysisKind::Sonagram) {}

    CSfSon *sonagram() const { return static_cast<CSfSon *>(item()); }
};
