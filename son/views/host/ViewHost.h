// What the analysis windows and the head window need of the program around
// them: the information text, the project tree's item operations, the
// analysis and head menus, the head window, the player, the task dialog,
// the printer and the picture routines. The program implements it; views
// hold a reference for their whole life. UI thread only.
#pragma once

#include "AnalysisTemplates.h"
#include "PictureDrawing.h"

#include <string_view>

class CSfBase;
class CSfHead;
class CSfPlay;
class HeadWindowPort;
class QIcon;
class QMenu;
class QPrinter;
class QString;
class QWidget;
struct TaskRegion;
struct ValueTable;

class ViewHost {
public:
    virtual ~ViewHost() = default;

    // False before the main window exists and while it closes: the windows
    // left then activate one another after the tree has gone, and must leave
    // the program alone.
    virtual bool hostAlive() const = 0;

    // Shows text in the project bar's information box with its next
    // repaint, never at once, so that no handler paints the box inside
    // another widget's paint; the text set last is the one shown.
    virtual void setInfoText(const QString &text) = 0;
    // The text last given to the information box.
    virtual QString infoText() const = 0;
    // Appends a measurement line (ending in "\r\n") to the data log; false
    // when the log is closed or the write failed, which the program has then
    // told the user.
    virtual bool appendToDataLog(std::string_view line) = 0;
    // Messages 1025, 1026 and 1027: inserts a sonagram, spectrum or
    // waveform under item, synchronously.
    virtual void insertAnalysis(int message, CSfBase *item) = 0;
    // The pop-up of the view menu at index, or the head menu; null when
    // there is none.
    virtual QMenu *viewMenu(int index) = 0;
    virtual QMenu *headMenu() = 0;

    // The icon of the analysis windows' documents.
    virtual QIcon documentIcon() const = 0;

    // The head window; null before the bars exist.
    virtual HeadWindowPort *headPort() = 0;
    // The project tree's current sound file; null when none.
    virtual CSfHead *currentHead() const = 0;
    // Selects item in the project tree without taking the keyboard from the
    // window that has it; nothing when the tree has no node for it.
    virtual void selectItem(CSfBase *item) = 0;
    // Removes item from the tree: its windows and those of everything below
    // it close, and the items are freed.
    virtual void removeItem(CSfBase *item) = 0;
    // item's label has changed: its node in the tree shows the new one.
    virtual void itemRelabelled(CSfBase *item) = 0;
    // The item the tree put aside for the next window of kind; null when none.
    virtual CSfBase *takePendingItem(AnalysisKind kind) = 0;

    // The program's one player; null once it has gone.
    virtual CSfPlay *soundPlayer() = 0;
    // Runs the task dialog on region; true when the user confirmed it. False
    // at once when the program has no task dialog.
    virtual bool runTaskDialog(QWidget *parent, TaskRegion &region) = 0;
    virtual bool hasTaskDialog() const = 0;
    // The printer that print setup configures and the views print on.
    virtual QPrinter &printer() = 0;
    // Ctrl+B and Ctrl+C: window's picture saved to a chosen file (a BMP
    // grabbed from the screen, or a PNG, SVG or PDF that draw makes at a
    // chosen size), or copied to the clipboard.
    virtual void savePicture(QWidget &window, const PictureDrawing &draw) = 0;
    virtual void copyPicture(QWidget &window) = 0;
    // "Copy Values": table as tab-separated text on the clipboard.
    virtual void copyValues(const ValueTable &table) = 0;
    // "Export Values...": asks for a .tsv or .csv path and writes table there
    // (commas for .csv, tabs otherwise); a failed write leaves an existing
    // file as it was and tells the user why.
    virtual void exportValues(QWidget &window, const ValueTable &table) = 0;
    // A view's commands changed state without a change of focus (its
    // numbers became ready): menus and shortcuts follow at once.
    virtual void refreshCommands() = 0;
    // The Space toggle that all waveform windows of the program share
    // (1: the next Space plays); 1 when the program starts.
    virtual int &wavePlayToggle() = 0;
    // The start mark (an index into the waveform data) that all spectrum
    // waveform panes of the program share; 0 when the program starts.
    virtual int &spectrumStartMark() = 0;
};
