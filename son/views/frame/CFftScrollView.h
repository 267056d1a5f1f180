// The spectrum pane of a spectrum window. UI thread only.
#pragma once

#include "PlainPane.h"
#include "resources/son/ViewLayout.h"

class CFftScrollView : public PlainPane {
public:
    CFftScrollView(COruxSonApp &app, orux::Document &document) : PlainPane(app, document, son_view::kSpectrumContextMenu) {}
};
