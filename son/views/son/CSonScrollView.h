// The sonagram pane of a sonagram window: the grey-level image of the
// item's region, computed once on a thread of its own when the window opens
// (Esc cancels; the pane then shows nothing), stretched under the
// time cursor and block, with a time axis and a frequency axis in kHz,
// playback keys, the SON data-log line, an information box and a printed
// page. The cursor state lives in the item's parameter copy; the RMS curve
// it computes goes to the item for the pane below. UI thread only.
#pragma once

#include "CTimeCursorView.h"
#include "ColourMap.h"
#include "SonKeys.h"
#include "ViewComputation.h"
#include "toolkit/FittedImage.h"

#include <QImage>

#include <memory>

class CSfHead;
class CSfSon;
struct SfSonagram;
struct SonRegion;

// The region and file of item as its texts name them; empty without a
// sound file.
SonRegion sonRegionOf(CSfSon &item);

class CSonScrollView : public CTimeCursorView {
public:
    CSonScrollView(ViewHost &host, orux::Document &document);

    // The document's sonagram item; null when there is none.
    CSfSon *sonagram() const;
    CSfBase *GetItem() const override;
    // Publishes the region and the parameter copy's channel to the head.
    void UpdateHeadSelection() override;
    void ShowInfo() override;

    // Sets the cursor start state and starts computing the sonagram.
    void onInitialUpdate() override;
    // True while the sonagram is being computed.
    bool computing() const { return m_computation.running(); }

    bool commandState(int id, orux::CommandState &state) override;
    bool runCommand(int id) override;

    // The image as computed: one pixel per column and bin, each index in the
    // colours of the map chosen (stored in the profile, for every sonagram).
    const QImage &image() const { return m_image; }
    // The Space toggle (1: the next Space plays).
    int playToggle() const { return m_playToggle; }

protected:
    const SfSpan *taskSpan() const override;
    double sampleRate() const override;
    void storeCursor(const TimeCursor &cursor) override;
    QString statusText() const override;
    void drawView(QPainter &painter, const QRect &area) override;
    bool takesFocusOnPress() const override { return true; }
    bool releaseMovesEdge() const override { return true; }
    bool printsPage() const override { return true; }
    void printPage(QPainter &painter, QSize page, int resolution) override;
    // The levels in dB of the last sonagram computed, then its RMS curve.
    bool hasValues() const override;
    ValueTable values() const override;

    CSfHead *soundFile() const override;
    // One FFT length of the item's settings.
    std::uint32_t minimumSpan() const override;
    // Starts computing the sonagram of the new span.
    void spanChanged() override;
    bool ownsKey(const QKeyEvent &event) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    SonRegion region() const;
    // Starts the computation of the item's region on a worker.
    void compute(CSfSon &item, const CSfHead &head);
    // The finished computation's image, settings and RMS curve into the view and item.
    void takeSonagram(CSfSon &item, SfSonagram result);
    // The state and context a key works on (CSonScrollViewKeys.cpp).
    SonKeyContext keyContext(const QKeyEvent &event) const;
    // Appends the SON line for the cursor as it stands.
    void writeLogLine();

    ColourMap m_colourMap;
    QImage m_image;
    // The levels behind m_image: m_columns columns of m_bins values each, dB.
    std::unique_ptr<float[]> m_levels;
    int m_columns = 0;
    int m_bins = 0;
    // m_image at the screen's pixels over the plot.
    FittedImage m_shown;
    int m_playToggle = 1;
    ViewComputation m_computation;
};
