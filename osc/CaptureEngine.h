// The monitor's capture engine: one input device, two buffers circulating
// through it, and for every buffer that comes back the decoded first Lfft
// frames handed to the displays. Window thread only; the device's notices
// arrive as posted CaptureNotice events.
#pragma once

#include "osc/COscParams.h"
#include "osc/CaptureArrays.h"
#include "osc/CaptureNotifier.h"
#include "osc/CaptureSink.h"
#include "osc/OscWorking.h"
#include "platform/audio/AudioBackend.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace osc {

enum class CaptureState { Idle, Monitoring, Recording, Unflagged };

class CaptureEngine final : public QObject {
public:
    // Milliseconds of a steady clock, the "now" of every hold timer.
    using TickSource = std::function<std::uint32_t()>;
    static std::uint32_t steadyTicks();

    // params and sink (not owned) outlive the engine; the devices come from
    // the default backend.
    CaptureEngine(const COscParams &params, CaptureSink &sink, TickSource ticks = steadyTicks);
    ~CaptureEngine() override;

    // Entry 0 is the default input and entry k device k - 1; with no input
    // device at all, the single entry "no device driver installed".
    static std::vector<std::string> inputDeviceList(orux::audio::AudioBackend &backend);

    // The most channels input device offers; -1 when that cannot be read.
    static int inputChannels(int device);

    // Copies the settings into the working copy and resets the display values.
    void refresh();
    // Stop, refresh, open, allocate, queue both buffers and start; messages
    // for a channel count the device lacks and for a server or device that
    // cannot be reached or opened. True when capture runs.
    bool startMonitoring() { return start(false); }
    bool startRecording() { return start(true); }
    // Clears both flags, resets and closes the device.
    void stop();
    // Recording turns into monitoring; the device goes on.
    void endRecording();
    // Empties the recording and clears both flags; capture goes on.
    void rewind();

    // The buffer-done handler for buffer index (-1: opened or closed):
    // 0, or -1 when the buffer could not be queued again (nothing drawn).
    // When the device has failed, the last buffer it hands back stops
    // capture and the sink hears captureLost().
    int bufferDone(int index);

    CaptureState state() const;
    bool isRecording() const { return m_recording; }
    bool isRunning() const { return m_running; }
    bool isOpen() const { return m_input != nullptr; }
    const OscWorking &working() const { return m_work; }
    // The handler's start tick, ms.
    std::uint32_t now() const { return m_now; }
    // Frames the device layer had to drop since the device was opened.
    std::uint64_t lostFrames() const;
    // Bytes of each of the two buffers.
    std::uint32_t bufferBytes() const { return m_blocks[0].length; }

    CaptureArrays &arrays() { return m_arrays; }

protected:
    void customEvent(QEvent *event) override;

private:
    bool start(bool recording);
    bool allocate();
    // The device failed under way: stop and tell the sink why.
    void lose(orux::audio::AudioError error);
    static void showDeviceError(orux::audio::AudioError error);

    const COscParams &m_params;
    CaptureSink &m_sink;
    TickSource m_ticks;
    OscWorking m_work;
    CaptureArrays m_arrays;
    std::unique_ptr<CaptureNotifier> m_notifier; // declared before m_input: outlives the device
    std::unique_ptr<orux::audio::AudioInput> m_input;
    std::array<std::vector<std::byte>, 2> m_buffers;
    std::array<orux::audio::AudioBlock, 2> m_blocks;
    std::uint64_t m_opening = 0; // counts the openings; notices of older ones are stale
    int m_atDevice = 0; // buffers queued and not yet handled here
    std::uint32_t m_now = 0;
    bool m_recording = false;
    bool m_running = false;
    bool m_capturing = false; // the device was started and not stopped since
};

} // namespace osc
