/*
 * Runs live capture from one input device by passing two buffers back and forth between the device
 * and this object. start() ends any earlier run, copies the settings, opens the device, sizes the
 * arrays, queues both buffers and starts the device. The notifier posts an event for each returned
 * buffer; customEvent() passes those of the current opening to bufferDone(), which decodes, lets
 * the sink process and record, queues the buffer again and has the sink draw. Three flags describe
 * the run, and state() derives a single state from them.
 */
#include "osc/CaptureEngine.h"

#include "osc/OscMixer.h"

#include "MessageBox.h"
#include "osc/CaptureNotice.h"
#include "osc/OscDecode.h"
#include "platform/audio/DefaultBackend.h"
#include "resources/osc/OscTexts.h"
#include "toolkit/AnalysisWindow.h"
#include "toolkit/TextFormat.h"

#include <algorithm>
#include <chrono>

namespace osc {

using namespace orux::audio;

std::uint32_t CaptureEngine::steadyTicks()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps after about 49.7 days; compare ticks by
    // unsigned difference.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

CaptureEngine::CaptureEngine(const COscParams &params, CaptureSink &sink, TickSource ticks)
    : m_params(params), m_sink(sink), m_ticks(std::move(ticks))
{
}

CaptureEngine::~CaptureEngine()
{
    // Members are destroyed in reverse order, so the buffers would go before m_input; stopping
    // first takes the device off them.
    stop();
}

std::vector<std::string> CaptureEngine::inputDeviceList(AudioBackend &backend)
{
    const std::vector<AudioDeviceInfo> devices = backend.devices(AudioDirection::Input);
    if (devices.empty())
        return {osc_text::kNoDevice};
    AudioDeviceInfo fallback;
    backend.deviceInfo(AudioDirection::Input, kDefaultDevice, fallback);
    std::vector<std::string> names{fallback.name};
    for (const AudioDeviceInfo &device : devices)
        names.push_back(device.name);
    return names;
}

int CaptureEngine::inputChannels(int device)
{
    AudioDeviceInfo info;
    if (defaultBackend().deviceInfo(AudioDirection::Input, device, info) != AudioError::None)
        return -1;
    return info.maxChannels;
}

void CaptureEngine::refresh()
{
    const COscParams &p = m_params;
    m_work.sr = p.Sr;
    m_work.nch = p.Nch;
    m_work.bps = p.Bps;
    m_work.blockAlign = p.Nch * p.Bps;
    m_work.device = p.DeviceID;
    m_work.mixer = !mixerProgram().isEmpty();
    m_work.pictures = p.Pictures;
    m_work.lfft = p.Lfft;
    m_work.iwin = p.Iwin;
    m_work.fl = p.Fl;
    m_work.ra = p.Ra;
    m_work.fmin = p.Fmin;
    m_work.fmax = p.Fmax;
    m_work.pmax = p.Pmax;
    m_work.rmin = p.Rmin;
    m_work.fftXScale = p.FftXScale;
    m_work.fftPeakHold = p.FftPeakHold;
    // Comes last so that the sink resets its displays from the finished working copy.
    m_sink.captureRefreshed();
}

bool CaptureEngine::start(bool recording)
{
    stop();
    refresh();
    AudioBackend &backend = defaultBackend();
    AudioDeviceInfo info;
    // Start and Record alike say why nothing happens: no server, a stalled
    // one, or a device that has gone.
    if (const AudioError error = backend.deviceInfo(AudioDirection::Input, m_work.device, info);
        error != AudioError::None) {
        showDeviceError(error);
        return false;
    }
    if (m_work.nch > info.maxChannels || m_work.nch <= 0) {
        orux::messageBox(QString::fromStdString(formatC(osc_text::kChannelLimit, info.maxChannels)),
                         orux::MessageIcon::Error, orux::MessageButtons::OkCancel);
        return false;
    }
    // Unlike the checks above, this one refuses without a message.
    if (m_work.bps < 1 || m_work.bps > 3 || m_work.lfft < 1 || m_work.pictures < 1)
        return false;
    const PcmFormat format{static_cast<std::uint32_t>(m_work.sr), static_cast<std::uint16_t>(m_work.nch),
                           static_cast<std::uint16_t>(8 * m_work.bps)};
    // The new number makes notices still waiting from an earlier device stale. The notifier must
    // exist before the device opens, because the device reports to it.
    m_notifier = std::make_unique<CaptureNotifier>(*this, ++m_opening);
    const AudioError error = backend.openInput(m_work.device, format, *m_notifier, m_input);
    if (error != AudioError::None) {
        showDeviceError(error);
        return false;
    }
    if (!allocate() || !m_sink.captureStarted())
        return false;
    // The window must be filled before the device starts, since bufferDone() multiplies every
    // decoded sample by it.
    sfMakeWindow(m_arrays.window.data(), m_work.lfft, m_work.lfft, m_work.iwin);
    for (AudioBlock &block : m_blocks)
        if (m_input->queue(block) != AudioError::None)
            return false;
    m_atDevice = static_cast<int>(m_blocks.size());
    // Block 0 was queued first, so it is the first to come back.
    m_notifier->setCurrent(0);
    if (const AudioError startError = m_input->start(); startError != AudioError::None) {
        stop();
        showDeviceError(startError);
        return false;
    }
    // Notices arrive as posted events on this thread, so no buffer is handled before these flags
    // are set.
    m_recording = recording;
    m_running = !recording;
    m_capturing = true;
    return true;
}

bool CaptureEngine::allocate()
{
    const auto bytes = static_cast<std::size_t>(m_work.bufferFrames()) * static_cast<std::size_t>(m_work.blockAlign);
    for (std::size_t i = 0; i < m_buffers.size(); ++i) {
        // Sized before its address is taken, because assign() may move the storage.
        m_buffers[i].assign(bytes, std::byte{0});
        m_blocks[i] = AudioBlock{};
        m_blocks[i].data = m_buffers[i].data();
        m_blocks[i].length = static_cast<std::uint32_t>(bytes);
        m_blocks[i].user = i;
    }
    const auto n = static_cast<std::size_t>(m_work.lfft);
    CaptureArrays &a = m_arrays;
    a.waveL.assign(n, 0.0f);
    a.waveR.assign(n, 0.0f);
    a.window.assign(n, 0.0f);
    a.specL.assign(n + 2, 0.0f);
    a.specR.assign(n + 2, 0.0f);
    a.hold.assign(static_cast<std::size_t>(m_work.nch) * n, 0.0f);
    // Every hold time starts at the present tick, so a peak's age counts from the start of the
    // run. Two channels with Lfft 1024 give 2048 entries.
    a.holdTicks.assign(a.hold.size(), m_ticks());
    return true;
}

// Clears the flags even when no device is open, so repeated calls do no harm. The device object is
// released only once reset() and close() have both succeeded; close() is not tried after a failed
// reset().
void CaptureEngine::stop()
{
    m_recording = false;
    m_running = false;
    m_capturing = false;
    if (!m_input)
        return;
    if (m_input->reset() == AudioError::None && m_input->close() == AudioError::None)
        m_input.reset();
}

void CaptureEngine::endRecording()
{
    if (!m_recording)
        return;
    m_recording = false;
    m_running = true;
}

// Leaves m_capturing set, so during a run state() becomes Unflagged while the buffers keep
// circulating.
void CaptureEngine::rewind()
{
    m_sink.captureRewound();
    m_recording = false;
    m_running = false;
}

int CaptureEngine::bufferDone(int index)
{
    m_now = m_ticks();
    // Opened and closed notices carry index -1 and end here, as does a notice that finds no
    // buffers allocated.
    if (index < 0 || index > 1 || m_buffers[0].empty())
        return 0;
    AudioBlock &block = m_blocks[static_cast<std::size_t>(index)];
    CaptureArrays &a = m_arrays;
    decodeFrames(block.data, m_work.lfft, m_work.nch, m_work.bps, a.window.data(), a.waveL.data(), a.specL.data(),
                 a.waveR.data(), a.specR.data());
    m_sink.processBuffer();
    // Recorded before the block is queued again, because the device may then overwrite its bytes.
    if (m_recording)
        m_sink.recordBytes(block);
    // If a sink call above has stopped capture, there is no device left to queue to.
    if (!m_input)
        return -1;
    // With both buffers out, two failures in a row take m_atDevice from 2 to 1 to 0, and the
    // second one calls lose().
    if (const AudioError error = m_input->queue(block); error != AudioError::None) {
        // A failed device hands every buffer back; once the last one is in
        // (and recorded), capture ends and the user is told.
        if (--m_atDevice == 0)
            lose(error);
        return -1;
    }
    // Drawing waits until the block is back in the queue, so slow painting does not hold it up.
    m_sink.drawBuffer();
    return 0;
}

void CaptureEngine::lose(AudioError error)
{
    // Stops first, so the sink already finds both flags cleared when it is told.
    stop();
    m_sink.captureLost(QString::fromUtf8(osc_text::kCaptureLost).arg(QString::fromUtf8(audioErrorText(error).data())));
}

void CaptureEngine::showDeviceError(AudioError error)
{
    orux::messageBox(QString::fromUtf8(audioErrorText(error).data()), orux::MessageIcon::Error);
}

CaptureState CaptureEngine::state() const
{
    // Recording is tested first and wins over monitoring.
    if (m_recording)
        return CaptureState::Recording;
    if (m_running)
        return CaptureState::Monitoring;
    return m_capturing ? CaptureState::Unflagged : CaptureState::Idle;
}

std::uint64_t CaptureEngine::lostFrames() const
{
    return m_input ? m_input->lostFrames() : 0;
}

void CaptureEngine::customEvent(QEvent *event)
{
    if (event->type() != CaptureNotice::kType)
        return QObject::customEvent(event);
    const auto *notice = static_cast<const CaptureNotice *>(event);
    // A notice of a device closed since belongs to buffers that are gone.
    if (notice->opening() == m_opening)
        bufferDone(notice->index());
}

} // namespace osc
