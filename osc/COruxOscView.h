// The monitor's view: the capture engine and the eleven live displays. The
// static frame and every live trace are drawn into an off-screen image of
// the view at the screen's device pixels (so that a paint copies it without
// scaling); the buffer handler draws there and a paint shows the image, so
// that a trace stays as drawn until the next buffer overwrites it. The frame
// is laid out and drawn anew whenever the view is resized, shown or fully
// repainted (repaintAll()), which wipes the traces until the next buffer.
#pragma once

#include "osc/COscParams.h"
#include "osc/CaptureEngine.h"
#include "osc/CaptureSink.h"
#include "osc/OscLayout.h"
#include "osc/RecordStore.h"
#include "osc/TakeSaver.h"
#include "osc/OscTraces.h"

#include <QImage>
#include <QColor>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

class COruxOscView final : public QWidget, private osc::CaptureSink {
public:
    using SaveOutcome = osc::SaveOutcome;

    // Offers the takes earlier runs left behind, makes the recording store and
    // loads the settings (values outside the dialog's limits are reset, with
    // a note). ticks: the millisecond clock of the hold timers;
    // recordLimit: the most bytes a recording may take below the take limit
    // (tests inject both).
    explicit COruxOscView(QWidget *parent = nullptr,
                          osc::CaptureEngine::TickSource ticks = osc::CaptureEngine::steadyTicks,
                          std::uint64_t recordLimit = std::numeric_limits<std::uint64_t>::max());
    // Stops capture, offers an unsaved recording for saving (one kept by a
    // dismissed question stays on disk for the next start), saves the settings.
    ~COruxOscView() override;

    // The settings; a change takes effect at the next start.
    COscParams &params() { return m_params; }
    osc::CaptureEngine &engine() { return m_engine; }

    // The commands Start, Record, Stop and Rewind. Record without a store
    // says so and leaves capture as it is.
    bool startMonitoring();
    bool startRecording();
    void stop();
    // Asks first about a recording not yet saved and does nothing when the
    // question is dismissed.
    void rewind();
    // The command Parameter: runs the dialog and restarts with its settings;
    // a new capture format asks first about a recording not yet saved.
    void editParameters();
    // The command Save: the recording as a WAV file; the store empties only
    // when the file was written whole.
    SaveOutcome save();
    // Asks whether to save a recording not yet saved, again after a save
    // that was cancelled or failed, until it is saved or the answer is No,
    // which deletes it. False when the question was dismissed (Esc, closed
    // box): the recording stays and the caller does not go on.
    bool offerRecording();
    // The panels and scales without live traces, at the view's size (printing).
    QImage staticFrame() const;
    // Lays out and draws the frame anew at the next paint.
    void repaintAll();
    // Told after every command and every change of the capture state the
    // view makes by itself (the frame updates its commands); one listener.
    void setStateListener(std::function<void()> listener) { m_stateListener = std::move(listener); }

    const osc::RecordStore &recordStore() const { return *m_store; }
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
    void recordBytes(const orux::audio::AudioBlock &block) override;
    // Notes silence recorded for lost frames in the store and in the status bar.
    void markGap(const osc::GapMark &gap);
    void drawBuffer() override;
    void captureRewound() override;
    void captureLost(const QString &why) override;

    void drawFrame();
    osc::OscPanels layoutPanels() const;
    void drawPitch(QPainter &dc);
    void drawLostFrames(QPainter &dc);
    void moveMarker(int key);
    void notifyState();
    // Recording turns into monitoring, and text is shown once the buffer is handled.
    void endRecording(const QString &text);
    // An error box with text once the buffer being handled is done.
    void tellAfterBuffer(const QString &text);
    // Recomputes the spectrum bins' x offsets when the panel width changed.
    void updateBinOffsets();
    // The off-screen image's size in device pixels.
    QSize deviceSize() const;
    // Device columns the sonagram strips move for this buffer.
    int sonagramColumns();

    COscParams m_params;
    std::optional<osc::RecordStore> m_store; // made once earlier takes are settled
    std::uint64_t m_recordLimit;
    std::function<void()> m_stateListener;
    osc::CaptureEngine m_engine;
    QImage m_image;
    QImage m_column;
    std::vector<QPoint> m_points;
    std::vector<int> m_binOffsets; // Lfft / 2, for the width in m_binWidth
    int m_binWidth = -1;
    std::array<QRgb, 256> m_greys{};
    QColor m_peakColour;
    // Device columns the sonagram strips owe: a buffer moves them by one
    // logical pixel, which is a fraction of device pixels at a ratio of 1.5.
    double m_sonagramDue = 0.0;
    osc::OscPanels m_panels;
    bool m_frameStale = true;
    double m_fullScale = 0.0;
    std::array<osc::BarState, 2> m_bars;
    int m_meanFrames = 0;
    double m_pitch = 0.0;
    osc::OscReadout m_pitchReadout;
    osc::OscReadout m_lostReadout;
    int m_markerX = -1;
    bool m_markerDrawn = false;
};
