// A view of a placeholder analysis window: it shows its item's label and
// does what every analysis view does with the shell. On activation it
// publishes its task region to the head (when it is a sonagram or waveform
// view) and selects its item in the tree; it sends the insert messages
// (32780, 32782, 32798), saves or copies its picture (32797, 57634) and
// opens its pop-up of the view menu. UI thread only.
#pragma once

#include "CommandTarget.h"
#include "View.h"

class COruxSonApp;
class CSfBase;

class PlaceholderView : public orux::View, public orux::CommandTarget {
public:
    // contextMenu: pop-up index of the view menu, -1 for none.
    // publishesHead: the view copies its item's region into the head.
    PlaceholderView(COruxSonApp &app, orux::Document &document, int contextMenu, bool publishesHead);

    // The document's item; null when there is none.
    CSfBase *GetItem() const;
    // Copies the item's start, end and channel into its sound file's head
    // selection.
    void UpdateHeadSelection();

    void onActivateView(bool active) override;
    bool commandState(int id, orux::CommandState &state) override;
    bool runCommand(int id) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    COruxSonApp &m_app;
    int m_contextMenu;
    bool m_publishesHead;
};
