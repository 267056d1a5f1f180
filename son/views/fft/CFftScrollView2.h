// The waveform pane below a spectrum. UI thread only.
#pragma once

#include "PlainPane.h"
#include "resources/son/ViewLayout.h"

class CFftScrollView2 : public PlainPane {
public:
    CFftScrollView2(ViewHost &host, orux::Document &document) : PlainPane(host, document, son_view::kSpectrumContextMenu) {}
};
