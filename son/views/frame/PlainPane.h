// A pane of an analysis window that shows only its plot background until its
// drawing lands: the sonagram's RMS pane and the spectrum window's panes.
// UI thread only.
#pragma once

#include "CBaseScrollView.h"

class PlainPane : public CBaseScrollView {
public:
    using CBaseScrollView::CBaseScrollView;

protected:
    void paintEvent(QPaintEvent *event) override;
};
