#include "platform/audio/PulseOutput.h"

#include "platform/audio/PulseStreams.h"
#include "resources/audio/AudioTexts.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace orux::audio {

namespace {

// Latency the server keeps for the stream: its own queue plus the sink's
// buffer. It bounds how long a reset takes to be heard.
constexpr pa_usec_t kLatencyUsec = 40 * PA_USEC_PER_MSEC;
// How far ahead of what is heard the server may hold queued samples.
constexpr std::uint64_t kAheadMs = 1000;
// How often the timing is fetched: the delay of a done notification.
constexpr pa_usec_t kPollUsec = 10 * PA_USEC_PER_MSEC;

} // namespace

AudioError PulseOutput::open(std::shared_ptr<PulseConnection> connection, std::string device,
                             const PcmFormat &format, AudioListener &listener, std::unique_ptr<AudioOutput> &output)
{
    std::unique_ptr<PulseOutput> opened(new PulseOutput(std::move(connection), std::move(device), format, listener));
    const AudioError error = opened->openDevice();
    if (error == AudioError::None)
        output = std::move(opened);
    return error;
}

PulseOutput::~PulseOutput()
{
    close();
}

AudioError PulseOutput::queue(AudioBlock &block)
{
    PulseConnection::Lock lock(*m_connection);
    const AudioError error = ensureStream();
    if (error != AudioError::None)
        return error;
    if (block.length % m_format.bytesPerFrame() != 0 || !m_blocks.push(block))
        return AudioError::BadBlock;
    writeAhead();
    return AudioError::None;
}

AudioError PulseOutput::reset()
{
    PulseConnection::Lock lock(*m_connection);
    return resetDevice();
}

AudioError PulseOutput::close()
{
    PulseConnection::Lock lock(*m_connection);
    return closeDevice();
}

AudioError PulseOutput::position(std::uint64_t &frames)
{
    PulseConnection::Lock lock(*m_connection);
    if (!m_open)
        return AudioError::NotOpen;
    std::uint64_t heard = m_heard;
    if (m_stream && m_timingStamp.tv_sec != 0) {
        // The sink plays on in real time since the last update, but never
        // past what it had read then: PipeWire reads whole periods and, for
        // a sink without a device, reports no latency, so its read index is
        // all that has been heard.
        const pa_sample_spec *sampleSpec = pa_stream_get_sample_spec(m_stream);
        const std::uint64_t since = pa_usec_to_bytes(pa_timeval_age(&m_timingStamp), sampleSpec);
        heard = std::max(heard, std::min(m_heard + since, m_readIndex));
    }
    m_reported = std::max(m_reported, heard);
    frames = m_reported / m_format.bytesPerFrame();
    return AudioError::None;
}

AudioError PulseOutput::connectStream()
{
    AudioError error = newStream(audio_text::kPlaybackStreamName);
    if (error != AudioError::None)
        return error;
    pa_stream_set_write_callback(m_stream, streamWritable, this);
    const pa_sample_spec *sampleSpec = pa_stream_get_sample_spec(m_stream);
    pa_buffer_attr attr = serverChosenAttr();
    attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kLatencyUsec, sampleSpec));
    attr.prebuf = static_cast<std::uint32_t>(pa_frame_size(sampleSpec));
    error = awaitConnection(pa_stream_connect_playback(m_stream, m_device.empty() ? nullptr : m_device.c_str(), &attr,
                                                       PA_STREAM_ADJUST_LATENCY, nullptr, nullptr));
    if (error != AudioError::None)
        return error;

    const std::uint64_t frame = m_format.bytesPerFrame();
    const std::uint64_t ahead = std::min<std::uint64_t>(pa_stream_get_buffer_attr(m_stream)->maxlength / 2,
                                                        m_format.bytesPerSecond() * kAheadMs / 1000);
    m_aheadLimit = std::max(frame, ahead / frame * frame);
    m_timer = pa_context_rttime_new(m_connection->context(), pa_rtclock_now() + kPollUsec, timerFired, this);
    return AudioError::None;
}

void PulseOutput::dropStream()
{
    if (m_timingRequest) {
        pa_operation_cancel(m_timingRequest);
        pa_operation_unref(m_timingRequest);
        m_timingRequest = nullptr;
    }
    if (m_drainRequest) {
        pa_operation_cancel(m_drainRequest);
        pa_operation_unref(m_drainRequest);
        m_drainRequest = nullptr;
    }
    if (m_timer) {
        m_connection->api()->time_free(m_timer);
        m_timer = nullptr;
    }
    releaseStream(m_stream);
    m_written = 0;
    m_readIndex = 0;
    m_heard = 0;
    m_timingStamp = {};
    m_reported = 0;
}

void PulseOutput::writeAhead()
{
    if (!m_stream || m_failed || pa_stream_get_state(m_stream) != PA_STREAM_READY)
        return;
    const std::uint64_t limit = m_readIndex + m_aheadLimit;
    for (AudioBlock *block = m_blocks.front(); block && m_written < limit; block = AudioBlockQueue::next(*block)) {
        const std::uint64_t end = AudioBlockQueue::endOf(*block);
        if (end <= m_written)
            continue;
        const std::uint64_t offset = m_written - (end - block->length);
        const std::size_t bytes = static_cast<std::size_t>(std::min(end, limit) - m_written);
        // libpulse copies the samples; the block stays the caller's memory.
        if (pa_stream_write(m_stream, block->data + offset, bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        m_written += bytes;
    }
    // PipeWire's server plays whole periods only: the last piece of what is
    // queued, when shorter than one, would wait for more samples and be heard
    // late, after silence. A drain plays it out at once; samples queued later
    // still play.
    if (!m_blocks.empty() && m_written == m_blocks.totalBytes() && !m_drainRequest)
        m_drainRequest = pa_stream_drain(m_stream, drained, this);
}

void PulseOutput::takeTiming()
{
    const pa_timing_info *timing = pa_stream_get_timing_info(m_stream);
    if (!timing || timing->read_index_corrupt)
        return;
    // A drain pads the last piece with silence, which the read index counts.
    const std::int64_t read = std::clamp<std::int64_t>(timing->read_index, 0, static_cast<std::int64_t>(m_written));
    // What the sink still holds of our samples: its latency, less the silence
    // it has been playing since the stream ran dry.
    auto unheard = static_cast<std::int64_t>(pa_usec_to_bytes(timing->sink_usec, pa_stream_get_sample_spec(m_stream)));
    if (!timing->playing)
        unheard -= std::max<std::int64_t>(0, timing->since_underrun);
    unheard = std::clamp<std::int64_t>(unheard, 0, read);

    m_readIndex = static_cast<std::uint64_t>(read);
    m_heard = std::max(m_heard, static_cast<std::uint64_t>(read - unheard));
    m_timingStamp = timing->timestamp;
    while (m_blocks.front() && AudioBlockQueue::endOf(*m_blocks.front()) <= m_heard)
        m_listener.audioEvent(AudioEvent::BlockDone, m_blocks.pop());
    writeAhead();
}

void PulseOutput::drained(pa_stream *, int, void *userdata)
{
    auto *output = static_cast<PulseOutput *>(userdata);
    pa_operation_unref(output->m_drainRequest);
    output->m_drainRequest = nullptr;
}

void PulseOutput::streamWritable(pa_stream *, std::size_t, void *userdata)
{
    static_cast<PulseOutput *>(userdata)->writeAhead();
}

void PulseOutput::timerFired(pa_mainloop_api *, pa_time_event *timer, const struct timeval *, void *userdata)
{
    auto *output = static_cast<PulseOutput *>(userdata);
    // A failed stream has left its context; the timer rests until the stream goes.
    if (output->m_failed)
        return;
    if (!output->m_timingRequest)
        output->m_timingRequest = pa_stream_update_timing_info(output->m_stream, timingUpdated, output);
    pa_context_rttime_restart(pa_stream_get_context(output->m_stream), timer, pa_rtclock_now() + kPollUsec);
}

void PulseOutput::timingUpdated(pa_stream *, int success, void *userdata)
{
    auto *output = static_cast<PulseOutput *>(userdata);
    pa_operation_unref(output->m_timingRequest);
    output->m_timingRequest = nullptr;
    if (success)
        output->takeTiming();
}

} // namespace orux::audio
