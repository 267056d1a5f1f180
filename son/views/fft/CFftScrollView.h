// The spectrum pane of a spectrum window: until the spectrum is drawn it
// shows its plot background, offers the shared commands and prints its
// page; "&Task" is enabled and does nothing. UI thread only.
#pragma once

#include "PlainPane.h"

class CFftScrollView : public PlainPane {
public:
    CFftScrollView(ViewHost &host, orux::Document &document);

    bool commandState(int id, orux::CommandState &state) override;
    bool runCommand(int id) override;

protected:
    bool printsPage() const override { return true; }
};
