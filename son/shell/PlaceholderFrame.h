// The frame of a placeholder analysis window: split in two panes for
// sonagrams and spectra, one view for waveforms. Closing it by the user
// removes the item of its active view from the project tree. UI thread only.
#pragma once

#include "ChildFrame.h"

class CProjectTree;

class PlaceholderFrame : public orux::ChildFrame {
public:
    // makeBottom: the bottom pane's view; empty for a frame of one view.
    PlaceholderFrame(std::unique_ptr<orux::Document> document, CProjectTree &tree, ViewFactory makeBottom);

    bool createClient(const ViewFactory &makeView) override;

protected:
    void onSystemClose() override;

private:
    CProjectTree &m_tree;
    ViewFactory m_makeBottom;
};
