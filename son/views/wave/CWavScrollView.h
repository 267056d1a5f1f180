// The only view of a waveform window: one channel of the item's region as
// raw samples or a min/max envelope against time and per cent of full
// scale, with the time cursor snapped to the points of the data, a jump
// from peak to peak, the block's frequency in the status text, playback
// keys and a printed page. The state lives in the CSfWav item (its task
// copy and display record). UI thread only.
#pragma once

#include "CTimeCursorView.h"
#include "WaveDisplay.h"
#include "WaveKeys.h"

class CSfHead;
class CSfWav;
struct SfSampleSource;

class CWavScrollView : public CTimeCursorView {
public:
    CWavScrollView(ViewHost &host, orux::Document &document);

    // The document's waveform item; null when there is none.
    CSfWav *waveform() const;
    CSfBase *GetItem() const override;
    // Publishes the region and the item's channel to the head.
    void UpdateHeadSelection() override;
    // The waveform has no information box.
    void ShowInfo() override {}

    // Cursor start state and display data (under the wait cursor).
    void onInitialUpdate() override;

    // The cursor's index in the display data (0 … count - 1).
    int cursorIndex() const { return m_index; }
    // The display data's points over the plot as it is now.
    WavePoints points() const;

protected:
    const SfSpan *taskSpan() const override;
    double sampleRate() const override;
    void storeCursor(const TimeCursor &cursor) override;
    QString statusText() const override;
    void drawView(QPainter &painter, const QRect &area) override;
    int snapPress(int x) override;
    bool printsPage() const override { return true; }
    // The region's samples, or the extremes of the display's chunks.
    bool hasValues() const override;
    ValueTable values() const override;
    void printPage(QPainter &painter, QSize page, int resolution) override;

    CSfHead *soundFile() const override;
    std::uint32_t minimumSpan() const override;
    void spanChanged() override;
    bool ownsKey(const QKeyEvent &event) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Cursor start state on channel and the display data of the item's span.
    void showSpan(CSfWav &item, CSfHead &head, std::int32_t channel);
    // Frames of channel of source, which must outlive the reader.
    static WaveFrameReader channelReader(const SfSampleSource &source, int channel);
    // Reads the display data of the region into the item.
    void makeDisplay(CSfWav &item, const CSfHead &head);
    // The state and context a key works on (CWavScrollViewKeys.cpp).
    WaveKeyContext keyContext(const QKeyEvent &event) const;

    int m_index = 0;
};
