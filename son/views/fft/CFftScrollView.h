// The spectrum pane of a spectrum window: one frame or the average over the
// item's region, computed on a thread of its own while the window shows the
// progress (Esc cancels; the pane then shows nothing), drawn against a linear frequency axis in the level window, with
// the smoothed curve in red, a cursor bin or a comb of harmonics, peak
// search, a band selected with Ctrl and the mouse for a zoomed child
// spectrum, playback, the data-log line, the information box and a printed
// page. A derived spectrum shows its parent's buffers. The cursor's bin and
// pixels live in the item's parameter copy. "&Task" is enabled and does
// nothing. UI thread only.
#pragma once

#include "CBaseScrollView.h"
#include "FftKeys.h"
#include "FftPlot.h"
#include "ViewComputation.h"

#include <QPoint>

class CSfFft;
class CSfHead;
struct SfSpectrumResult;

class CFftScrollView : public CBaseScrollView {
public:
    CFftScrollView(ViewHost &host, orux::Document &document);

    // The document's spectrum item; null when there is none.
    CSfFft *spectrum() const;
    CSfBase *GetItem() const override;
    // Copies the item's region and channel into its sound file's head
    // selection.
    void UpdateHeadSelection() override;
    void ShowInfo() override;

    // Reads the pitch settings, checks the first frame against the file,
    // starts the computation (own buffers) and sets the cursor start state.
    void onInitialUpdate() override;
    // Activated, the window shows its cursor's reading in the info box.
    void onActivateView(bool active) override;

    bool commandState(int id, orux::CommandState &state) override;
    bool runCommand(int id) override;

    // True while the spectrum is being computed.
    bool computing() const { return m_computation.running(); }
    // The cursor as the keys left it, and its frequency in Hz.
    FftCursor cursor() const;
    double cursorFrequency() const { return m_frequency; }
    // The plot as the spectrum is shown now (bins, frequencies, levels).
    FftPlotGeometry geometry() const { return geometryIn(plotRect()); }

protected:
    bool printsPage() const override { return true; }
    // The spectrum's bins with their frequencies and levels.
    bool hasValues() const override { return hasSpectrum(); }
    ValueTable values() const override;
    void printPage(QPainter &painter, QSize page, int resolution) override;

    bool event(QEvent *event) override;
    void drawView(QPainter &painter, const QRect &area) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The plot of the spectrum over area (a plot rectangle).
    FftPlotGeometry geometryIn(const QRect &area) const;
    CSfHead *soundFile() const;
    // The spectrum exists (computed or borrowed) and can be shown.
    bool hasSpectrum() const;
    void startComputation(CSfFft &item, const CSfHead &head);
    // Takes the finished spectrum into the item.
    void takeSpectrum(SfSpectrumResult result);
    void storeCursor(const FftCursor &cursor);
    // The level window rules on the shown bins (they may rewrite Floor and
    // Range, and at Floor 0 move the bins once); plot takes the levels.
    SfLevelWindow applyLevelWindow(FftPlotGeometry &plot);
    // The cursor's reading and the status text in the info box.
    void showCursorStatus();
    void appendLogLine();
    void carryOut(const FftKeyResult &result);

    ViewComputation m_computation;
    int m_waveformPoints = 0; // 2 x screen width when the computation started
    double m_reference = 0.0; // frequency of the note A, Hz
    int m_notation = 0;       // note names: 0 English, 1 German
    bool m_peakMode = false;
    bool m_harmonic = false;
    double m_frequency = 0.0;
    // The band being dragged: its first and its far corner, window pixels.
    QPoint m_bandFrom;
    QPoint m_bandTo;
};
