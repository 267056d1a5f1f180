// What the shell asks of the head bar's content, the head window: the window
// that draws the current sound file's overview, receives play positions and
// carries out the head menu's own commands. The head bar owns the window; the
// port lives as long as it. UI thread only.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class CSfBase;
class ViewHost;

class HeadWindowPort {
public:
    virtual ~HeadWindowPort() = default;

    // The head window: play-position messages go to it, and it takes the
    // focus after "&Task". Never null.
    virtual QWidget *headWindow() = 0;
    // A view has published a new head selection for the current file (or
    // the current file changed): the band is rebuilt from its frames and
    // redrawn, and the status text shows it.
    virtual void selectionChanged() = 0;
    // "Show &Info" (32789): the current sound file's information box.
    virtual void showInfo() = 0;
    // "&Task" (32792): the task dialog on the head selection. Returns the
    // item for the tree to select afterwards, or null.
    virtual CSfBase *runTask() = 0;
    // "&Wav" (32795) and "&Rms" (32794): the overview's display method.
    virtual void setMethod(std::int32_t commandId) = 0;
};

// Makes the head window inside bar (its parent) for host; the window belongs
// to bar.
using HeadWindowFactory = std::function<HeadWindowPort *(ViewHost &host, QWidget *bar)>;
