#include "CFftScrollView.h"

#include "resources/son/CommandIds.h"
#include "resources/son/ViewLayout.h"

CFftScrollView::CFftScrollView(ViewHost &host, orux::Document &document)
    : PlainPane(host, document, son_view::kSpectrumContextMenu)
{
}

bool CFftScrollView::commandState(int id, orux::CommandState &state)
{
    return id == son_id::kViewTask || PlainPane::commandState(id, state);
}

// A spectrum has no time region of its own to edit.
bool CFftScrollView::runCommand(int id) { return id == son_id::kViewTask || PlainPane::runCommand(id); }
