// The RMS pane below a sonagram: the level of every sonagram column as a
// curve between the item's RMS minimum and maximum, with a cursor of its
// own (kept in the item's RMS record), a jump from peak to peak, its status
// text and the RMS data-log line. No context menu, information box,
// playback or printing. UI thread only.
#pragma once

#include "CBaseScrollView.h"

class CSfHead;
class CSfSon;
struct SonRegion;

class CSonScrollView2 : public CBaseScrollView {
public:
    CSonScrollView2(ViewHost &host, orux::Document &document);

    CSfSon *sonagram() const;
    CSfBase *GetItem() const override;

    void onInitialUpdate() override;

protected:
    // The RMS curve against time.
    bool hasValues() const override;
    ValueTable values() const override;
    void drawView(QPainter &painter, const QRect &area) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    CSfHead *soundFile() const;
    SonRegion region() const;
    // The curve's plot in area: the plot insets with the pane's own bottom.
    static QRect curvePlotIn(const QRect &area);
    QRect curvePlot() const { return curvePlotIn(rect()); }
    // Moves the cursor line to x and the index to index.
    void placeCursor(int x, int index);
    void showRmsStatus();
    void writeLogLine();
};
