// The RMS pane below a sonagram; no context menu. UI thread only.
#pragma once

#include "PlainPane.h"
#include "resources/son/ViewLayout.h"

class CSonScrollView2 : public PlainPane {
public:
    CSonScrollView2(ViewHost &host, orux::Document &document) : PlainPane(host, document, son_view::kNoContextMenu) {}
};
