// The waveform pane below a spectrum: the frames the spectrum was made of
// (or a min/max overview of an averaged region) against time and per cent
// of full scale, with a sample cursor, the start mark all such panes share,
// jumps between upward zero crossings, the period from the mark to the
// cursor and the zero-crossing fundamental in the info text, playback and
// the play-position cursor, and the values it shows for "Copy Values" and
// "Export Values...". Shows the data the spectrum pane stored in the item.
// UI thread only.
#pragma once

#include "CBaseScrollView.h"
#include "FftWaveKeys.h"

class CSfFft;
class CSfHead;
struct FftWaveReading;

class CFftScrollView2 : public CBaseScrollView {
public:
    CFftScrollView2(ViewHost &host, orux::Document &document);

    CSfFft *spectrum() const;
    CSfBase *GetItem() const override;
    // The spectrum's region, as the upper pane publishes it.
    void UpdateHeadSelection() override;

    void onInitialUpdate() override;

    // The cursor's index into the waveform data and the measuring mode.
    FftWaveCursor cursor() const { return m_cursor; }
    // The pixel of the cursor line (it follows playback).
    int cursorX() const { return m_cursorX; }
    // The number of waveform values shown: the count stored with the
    // buffer when it was made (0 while there is none).
    int shownCount() const;
    // The pixel of index over the plot as it is now.
    int pixelOf(int index) const;

protected:
    bool event(QEvent *event) override;
    void drawView(QPainter &painter, const QRect &area) override;
    void paintEvent(QPaintEvent *event) override;
    // The values shown, over the frames they come from.
    bool hasValues() const override { return shownCount() > 0; }
    ValueTable values() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void onPlayPosition(const PlayPosition &position) override;

private:
    CSfHead *soundFile() const;
    // The waveform data exists and the first frame lies within the file.
    bool hasData() const;
    // The info texts' reading of the cursor.
    FftWaveReading reading() const;

    FftWaveCursor m_cursor;
    int m_cursorX = 0; // pixel of the cursor line (moves with playback)
};
