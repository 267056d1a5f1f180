// The monitor's view: the capture engine and the eleven live displays. The
// static frame and every live trace are drawn into an off-screen image of
// the view; the buffer handler draws there and a paint shows the image, so
// that a trace stays as drawn until the next buffer overwrites it. The frame
// is laid out and drawn anew whenever the view is resized, shown or fully
// repainted (repaintAll()), which wipes the traces until the next buffer.
#pragma once

#include "osc/COscParams.h"
#include "osc/CaptureEngine.h"
#include "osc/CaptureSink.h"
#include "osc/OscLayout.h"
#include "osc/OscRecordTarget.h"
#include "osc/OscTraces.h"

#include <QImage>
#include <QPen>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class COruxOscView final : public QWidget, private osc::CaptureSink {
public:
    // ticks: the millisecond clock of the hold timers (tests inject one).
    explicit COruxOscView(QWidget *parent = nullptr,
                          osc::CaptureEngine::TickSource ticks = osc::CaptureEngine::steadyTicks);
    ~COruxOscView() override;

    // The settings; a change takes effect at the next start.
    COscParams &params() { return m_params; }
    osc::CaptureEngine &engine() { return m_engine; }

    // The commands Start, Record, Stop and Rewind.
    bool startMonitoring() { return m_engine.startMonitoring(); }
    bool startRecording() { return m_engine.startRecording(); }
    void stop() { m_engine.stop(); }
    void rewind() { m_engine.rewind(); }
    // Lays out and draws the frame anew at the next paint.
    void repaintAll();
    // Where recorded buffers go (not owned; nullptr: nowhere).
    void setRecordTarget(osc::OscRecordTarget *target) { m_recordTarget = target; }

    // What the displays show, for tests and the frame.
    const QImage &image() const { return m_image; }
    const osc::OscPanels &panels() const { return m_panels; }
    double pitch() const { return m_pitch; }
    double maximumLevel(int channel) const { return m_bars[channel].maximum; }
    double fullScale() const { return m_fullScale; }
    int meanFrames() const { return m_meanFrames; }
    int markerX() const { return m_markerX; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void captureRefreshed() override;
    bool captureStarted() override;
    void processBuffer() override;
    void recordBytes(const std::byte *bytes, std::size_t count) override;
    void drawBuffer() override;
    void captureRewound() override;

    void drawFrame();
    void drawPitch(QPainter &dc);
    void drawLostFrames(QPainter &dc);
    void moveMarker(int key);
    // Recomputes the spectrum bins' x offsets when the panel width changed.
    void updateBinOffsets();

    COscParams m_params;
    osc::OscRecordTarget *m_recordTarget = nullptr;
    osc::CaptureEngine m_engine;
    QImage m_image;
    QImage m_column;
    std::vector<QPoint> m_points;
    std::vector<int> m_binOffsets; // Lfft / 2, for the width in m_binWidth
    int m_binWidth = -1;
    std::array<QRgb, 256> m_greys{};
    QPen m_peakPen;
    osc::OscPanels m_panels;
    bool m_frameStale = true;
    double m_fullScale = 0.0;
    std::array<osc::BarState, 2> m_bars;
    int m_meanFrames = 0;
    double m_pitch = 0.0;
    int m_markerX = -1;
    bool m_markerDrawn = false;
};
