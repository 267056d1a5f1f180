// The sonagram pane of a sonagram window. Until the sonagram is drawn it
// shows its plot background only, publishes its region to the head when it
// becomes active and offers the shared commands. UI thread only.
#pragma once

#include "PlainPane.h"

class CSfSon;

class CSonScrollView : public PlainPane {
public:
    CSonScrollView(ViewHost &host, orux::Document &document);

    CSfSon *sonagram() const;
    void UpdateHeadSelection() override;

protected:
    bool printsPage() const override { return true; }
};
