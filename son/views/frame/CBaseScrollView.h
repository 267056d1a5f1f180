// The base of every analysis view: a pane that never scrolls and that
// carries out what all analysis views share. It inserts analyses under its
// item (32780, 32782, 32798), shows the item's information (32781), saves or
// copies its picture (32797, 57634), prints one page (57607, 57608), opens its
// pop-up of the view menu, and on activation publishes its region to the head
// and selects its item in the project tree. UI thread only.
#pragma once

#include "CommandTarget.h"
#include "View.h"

class COruxSonApp;
class CSfBase;
class QPrinter;

class CBaseScrollView : public orux::View, public orux::CommandTarget {
public:
    // contextMenu: pop-up index of the view menu, son_view::kNoContextMenu
    // for none.
    CBaseScrollView(COruxSonApp &app, orux::Document &document, int contextMenu);
    // Stops the player when the view receives play positions.
    ~CBaseScrollView() override;

    // The document's item; null when there is none.
    virtual CSfBase *GetItem() const;
    // Copies the item's region into its sound file's head selection; the
    // base does nothing.
    virtual void UpdateHeadSelection() {}
    // The item's information box; the base does nothing.
    virtual void ShowInfo() {}

    int contextMenuIndex() const { return m_contextMenu; }

    // Prints the view's page on printer (one page).
    void print(QPrinter &printer);

    void onActivateView(bool active) override;
    bool commandState(int id, orux::CommandState &state) override;
    bool runCommand(int id) override;

protected:
    COruxSonApp &app() const { return m_app; }
    // The client rectangle inset by the plot insets.
    QRect plotRect() const;
    // Draws the printed page: page is the printable area in device pixels,
    // resolution its horizontal pixels per inch. The base prints nothing.
    virtual void printPage(QPainter &painter, QSize page, int resolution);
    // Views that receive play positions stop the player when they close.
    void setReceivesPlayPositions() { m_receivesPlayPositions = true; }
    // Shows text in the main frame's information box.
    void showStatus(const QString &text) const;

    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    COruxSonApp &m_app;
    int m_contextMenu;
    bool m_receivesPlayPositions = false;
};
