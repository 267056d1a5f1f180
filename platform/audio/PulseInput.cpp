/*
 * Records from a stream that starts corked: start() lets the samples flow, and streamReadable()
 * passes each piece to the backlog, which fills queued blocks and keeps the rest. queue() drains
 * the backlog, so a block may come before or after the samples it receives. Calls and callback run
 * under the connection's lock, the one guard of queue and backlog.
 */
#include "platform/audio/PulseInput.h"

#include "platform/audio/PulseStreams.h"
#include "platform/audio/PulseTypes.h"
#include "resources/audio/AudioTexts.h"

#include <pulse/pulseaudio.h>


namespace orux::audio {

namespace {

// The server hands recorded samples over in pieces of about this length.
constexpr pa_usec_t kFragmentUsec = 20 * PA_USEC_PER_MSEC;

} // namespace

AudioError PulseInput::open(std::shared_ptr<PulseConnection> connection, std::string device,
                            const PcmFormat &format, AudioListener &listener, std::unique_ptr<AudioInput> &input)
{
    std::unique_ptr<PulseInput> opened(new PulseInput(std::move(connection), std::move(device), format, listener));
    const AudioError error = opened->openDevice();
    // On failure opened is destroyed here; its close() finds the device not open and reports
    // nothing.
    if (error == AudioError::None)
        input = std::move(opened);
    return error;
}

PulseInput::~PulseInput()
{
    // Done here and not in the base class, whose destructor could no longer reach this class's
    // dropStream().
    close();
}

AudioError PulseInput::queue(AudioBlock &block)
{
    PulseConnection::Lock lock(*m_connection);
    if (!m_open)
        return AudioError::NotOpen;
    // A dead stream would hold the block for ever.
    if (m_failed)
        return AudioError::Disconnected;
    // Blocks hold whole frames: with 16-bit stereo, 4 bytes a frame, 4096 passes and 4098 is
    // BadBlock.
    if (block.length % m_format.bytesPerFrame() != 0 || !m_blocks.push(block))
        return AudioError::BadBlock;
    // Zeroed before the drain, which may fill the block and report it done before this call
    // returns.
    block.filled = 0;
    m_backlog.drain(m_blocks, m_listener);
    return AudioError::None;
}

AudioError PulseInput::start()
{
    PulseConnection::Lock lock(*m_connection);
    const AudioError error = ensureStream();
    if (error != AudioError::None)
        return error;
    pa_operation *uncork = pa_stream_cork(m_stream, 0, nullptr, nullptr);
    if (!uncork)
        return fromPulseError(pa_context_errno(m_connection->context()));
    // Only drops the reference: start() does not wait for the server to confirm.
    pa_operation_unref(uncork);
    return AudioError::None;
}

AudioError PulseInput::reset()
{
    PulseConnection::Lock lock(*m_connection);
    // Under the same lock as the reset, so that no recorded piece arrives in between.
    m_backlog.clear();
    return resetDevice();
}

AudioError PulseInput::close()
{
    PulseConnection::Lock lock(*m_connection);
    m_backlog.clear();
    return closeDevice();
}

AudioError PulseInput::connectStream()
{
    const AudioError error = newStream(audio_text::kCaptureStreamName);
    if (error != AudioError::None)
        return error;
    pa_stream_set_read_callback(m_stream, streamReadable, this);
    pa_buffer_attr attr = serverChosenAttr();
    // At 44100 Hz, 16-bit stereo, 20 ms are 882 frames or 3528 bytes.
    attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(kFragmentUsec, pa_stream_get_sample_spec(m_stream)));
    // Corked, so nothing is recorded before start(); the latency flag has the server fit the
    // source's latency to fragsize.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    return awaitConnection(
        pa_stream_connect_record(m_stream, m_device.empty() ? nullptr : m_device.c_str(), &attr, flags));
}

void PulseInput::dropStream()
{
    releaseStream(m_stream);
}

void PulseInput::streamReadable(pa_stream *stream, std::size_t, void *userdata)
{
    auto *input = static_cast<PulseInput *>(userdata);
    for (;;) {
        const void *samples = nullptr;
        std::size_t bytes = 0;
        // No bytes means that the buffer is empty and nothing may be dropped. Null samples with
        // bytes are a hole, which store() takes as silence and which must be dropped like data.
        if (pa_stream_peek(stream, &samples, &bytes) < 0 || bytes == 0)
            return;
        input->m_backlog.store(input->m_blocks, input->m_listener, static_cast<const std::byte *>(samples), bytes);
        // Until dropped, the same piece would be peeked again; afterwards samples is no longer
        // valid, so storing comes first.
        pa_stream_drop(stream);
    }
}

} // namespace orux::audio
