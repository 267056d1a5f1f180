// The RMS pane below a sonagram; no context menu. UI thread only.
#pragma once

#include "PlainPane.h"
#include "resources/son/ViewLayout.h"

class CSonScrollView2 : public PlainPane {
public:
    CSonScrollView2(COruxSonApp &app, orux::Document &document) : PlainPane(app, document, son_view::kNoContextMenu) {}
};
