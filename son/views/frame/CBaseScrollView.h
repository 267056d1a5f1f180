// The base of every analysis view: a pane that never scrolls and that
// carries out what all analysis views share. It inserts analyses under its
// item (32780, 32782, 32798), shows the item's information (32781), saves or
// copies its picture (32797, 57634), copies or exports its numbers (32801,
// 32802) when it has any, prints one page (57607, 57608) when it
// is a printing view, opens its pop-up of the view menu, on activation
// publishes its region to the head and lets the project tree follow it, and
// hands play positions to its subclass. UI thread only.
#pragma once

#include "CommandTarget.h"
#include "View.h"

class CSfBase;
class QPrinter;
struct ValueTable;
class ViewHost;
struct PlayPosition;

class CBaseScrollView : public orux::View, public orux::CommandTarget {
public:
    // contextMenu: pop-up index of the view menu, son_view::kNoContextMenu
    // for none.
    CBaseScrollView(ViewHost &host, orux::Document &document, int contextMenu);
    // Stops the player: it may be posting play positions to this view.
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
    // Draws the view as it shows on screen, over size logical pixels, for a
    // picture file: the same drawing as its paint event, in the view's font,
    // without the cursor and block (they are drawn inverted, which a vector
    // file cannot express).
    void drawPicture(QPainter &painter, QSize size);

    void onActivateView(bool active) override;
    bool commandState(int id, orux::CommandState &state) override;
    bool runCommand(int id) override;

protected:
    ViewHost &host() const { return m_host; }
    // The client rectangle inset by the plot insets.
    QRect plotRect() const;
    // area inset by the plot insets.
    static QRect plotRectIn(const QRect &area);
    // Draws background, data and axes over area: the view's rectangle on
    // screen, the picture's in a file. The base draws the plain plot
    // background.
    virtual void drawView(QPainter &painter, const QRect &area);
    // The upper panes and the waveform print; the lower panes do not.
    virtual bool printsPage() const { return false; }
    // Draws the printed page: page is the printable area in device pixels,
    // resolution its horizontal pixels per inch. The base prints nothing.
    virtual void printPage(QPainter &painter, QSize page, int resolution);
    // True when the view shows numbers that values() can give; the base has none.
    virtual bool hasValues() const { return false; }
    // The numbers the view shows, with comments naming their origin.
    virtual ValueTable values() const;
    // A play-position message of the player; the base ignores it.
    virtual void onPlayPosition(const PlayPosition &) {}
    // Shows text in the host's information box.
    void showStatus(const QString &text) const;

    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ViewHost &m_host;
    int m_contextMenu;
};
