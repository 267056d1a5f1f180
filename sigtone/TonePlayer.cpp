#include "sigtone/TonePlayer.h"

#include "platform/audio/DefaultBackend.h"
#include "sigtone/BufferDoneEvent.h"
#include "sigtone/CToneSynth.h"

namespace sigtone {

using orux::audio::AudioError;

namespace {
constexpr std::uint16_t kBitsPerSample = 16;
}

TonePlayer::TonePlayer(const SigtoneSettings &settings) : m_settings(settings) {}

TonePlayer::~TonePlayer()
{
    // Destroying the device closes it; it never calls back afterwards.
    m_output.reset();
}

AudioError TonePlayer::start()
{
    m_output.reset();
    m_playing = false;
    m_counter = 0.0;

    orux::audio::AudioBackend &backend = orux::audio::defaultBackend();
    const int device = m_settings.DeviceID - 1;
    orux::audio::AudioDeviceInfo info;
    if (const AudioError error = backend.deviceInfo(orux::audio::AudioDirection::Output, device, info);
        error != AudioError::None)
        return error;

    m_rate = m_settings.sampleRate();
    m_mode = m_settings.Mode;
    m_dB = m_settings.dB;
    const orux::audio::PcmFormat format{static_cast<std::uint32_t>(m_rate),
                                        static_cast<std::uint16_t>(channelsOf(m_mode)), kBitsPerSample};
    m_listener = std::make_unique<BufferNotifier>(*this, ++m_opening);
    if (const AudioError error = backend.openOutput(device, format, *m_listener, m_output); error != AudioError::None)
        return error;

    const auto bytes = static_cast<std::uint32_t>(m_settings.blockBytes());
    for (std::size_t i = 0; i < m_buffers.size(); ++i) {
        m_buffers[i].assign(bytes / sizeof(std::int16_t), 0);
        m_blocks[i] = {};
        m_blocks[i].data = reinterpret_cast<std::byte *>(m_buffers[i].data());
        m_blocks[i].length = bytes;
        m_blocks[i].user = i;
        synthesise(i);
        if (const AudioError error = m_output->queue(m_blocks[i]); error != AudioError::None)
            return error;
    }
    m_playing = true;
    return AudioError::None;
}

AudioError TonePlayer::stop()
{
    if (!m_output)
        return AudioError::None;
    m_playing = false;
    // The reset hands every buffer back before it returns, so they are ours
    // to free; the notices it posts meet a closed device and are dropped.
    if (const AudioError error = m_output->reset(); error != AudioError::None)
        return error;
    m_output.reset();
    m_listener.reset();
    for (std::vector<std::int16_t> &buffer : m_buffers)
        buffer = {};
    m_blocks = {};
    return AudioError::None;
}

void TonePlayer::customEvent(QEvent *event)
{
    if (event->type() != BufferDoneEvent::kType)
        return;
    const auto *done = static_cast<const BufferDoneEvent *>(event);
    // A notice of a device stopped since must not refill a buffer that the
    // device opened after it owns.
    if (done->opening() != m_opening || !m_output || !m_playing)
        return;
    const auto buffer = static_cast<std::size_t>(done->buffer());
    if (buffer >= m_buffers.size())
        return;
    synthesise(buffer);
    // A buffer the device refuses leaves the stream; the other plays on.
    m_output->queue(m_blocks[buffer]);
}

void TonePlayer::synthesise(std::size_t buffer)
{
    const CToneSynth synth;
    std::int16_t *samples = m_buffers[buffer].data();
    const std::size_t count = m_buffers[buffer].size();
    const double f = m_settings.Freq;
    switch (m_settings.Signal) {
    case ToneSignal::Sinus: m_counter = synth.sine(samples, count, m_rate, m_mode, f, m_dB, m_counter); break;
    case ToneSignal::Rect:
        m_counter = synth.rectangle(samples, count, m_rate, m_mode, f, m_dB, m_counter, m_settings.Rms);
        break;
    case ToneSignal::Noise: synth.noise(samples, count, m_mode, m_dB, m_settings.Rms); break;
    case ToneSignal::Pulse: m_counter = synth.pulse(samples, count, m_rate, m_mode, f, m_dB, m_counter); break;
    }
}

} // namespace sigtone
