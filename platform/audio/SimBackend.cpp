/*
 * Simulates a sound server with two device lists, error settings and a clock moved by hand.
 * Opening checks the request against these, then builds a device that enters itself in the list of
 * open ones; advance() walks those lists to play into the shared record of bytes and to record
 * from the signal. The public methods take the one mutex themselves, so openError() and
 * queuedBlocksLocked(), which run under it, must not lock again.
 */
#include "platform/audio/SimBackend.h"

#include "platform/audio/SimInput.h"
#include "platform/audio/SimOutput.h"
#include "resources/audio/AudioTexts.h"

#include <algorithm>

namespace orux::audio {

SimBackend::SimBackend()
    : m_outputDevices{{audio_text::kSimulatedOutputName, 2, true}},
      m_inputDevices{{audio_text::kSimulatedInputName, 2, true}}
{
}

SimBackend::~SimBackend() = default;

AudioError SimBackend::listDevices(AudioDirection direction, std::vector<AudioDeviceInfo> &list)
{
    const std::lock_guard lock(m_mutex);
    // Cleared first, so a failed call leaves an empty list and not the caller's old one.
    list.clear();
    if (m_serverError != AudioError::None)
        return m_serverError;
    list = direction == AudioDirection::Output ? m_outputDevices : m_inputDevices;
    return AudioError::None;
}

AudioError SimBackend::openOutput(int device, const PcmFormat &format, AudioListener &listener,
                                  std::unique_ptr<AudioOutput> &output)
{
    output.reset();
    const std::lock_guard lock(m_mutex);
    const AudioError error = openError(m_outputDevices, device, format);
    if (error != AudioError::None)
        return error;
    output = std::make_unique<SimOutput>(*this, format, listener);
    // Counts successful openings only; refusals have returned above.
    ++m_outputOpenings;
    return AudioError::None;
}

AudioError SimBackend::openInput(int device, const PcmFormat &format, AudioListener &listener,
                                 std::unique_ptr<AudioInput> &input)
{
    // An old input held here closes itself and locks the mutex on the way, so it must go before
    // the lock below; std::mutex is not recursive.
    input.reset();
    const std::lock_guard lock(m_mutex);
    const AudioError error = openError(m_inputDevices, device, format);
    if (error != AudioError::None)
        return error;
    input = std::make_unique<SimInput>(*this, format, listener);
    return AudioError::None;
}

void SimBackend::setDevices(AudioDirection direction, std::vector<AudioDeviceInfo> devices)
{
    const std::lock_guard lock(m_mutex);
    (direction == AudioDirection::Output ? m_outputDevices : m_inputDevices) = std::move(devices);
}

void SimBackend::setOpenError(AudioError error)
{
    const std::lock_guard lock(m_mutex);
    m_openError = error;
}

void SimBackend::setServerError(AudioError error)
{
    const std::lock_guard lock(m_mutex);
    m_serverError = error;
}

void SimBackend::failInputs()
{
    const std::lock_guard lock(m_mutex);
    // fail() reports BlockDone with the mutex held, so a listener that called back into a locking
    // method here would deadlock.
    for (SimInput *input : m_inputs)
        input->fail();
}

void SimBackend::setSignal(Signal signal)
{
    const std::lock_guard lock(m_mutex);
    m_signal = std::move(signal);
}

void SimBackend::advance(std::uint64_t frames)
{
    const std::lock_guard lock(m_mutex);
    // Frames count at each device's own rate: advance(480) is 10 ms for a device opened at 48000
    // Hz and 60 ms for one at 8000 Hz.
    for (SimOutput *output : m_outputs)
        output->play(frames, m_played);
    for (SimInput *input : m_inputs)
        input->record(frames, m_signal);
}

std::optional<PcmFormat> SimBackend::openFormat(AudioDirection direction) const
{
    const std::lock_guard lock(m_mutex);
    if (direction == AudioDirection::Output)
        return m_outputs.empty() ? std::nullopt : std::optional(m_outputs.back()->format());
    return m_inputs.empty() ? std::nullopt : std::optional(m_inputs.back()->format());
}

std::size_t SimBackend::queuedBlocks(AudioDirection direction) const
{
    const std::lock_guard lock(m_mutex);
    return queuedBlocksLocked(direction);
}

bool SimBackend::waitForQueued(AudioDirection direction, std::size_t blocks, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // The count is tested before sleeping, after each wakeup and once more at the timeout, so
    // blocks already queued return true at once.
    return m_queued.wait_for(lock, timeout, [&] { return queuedBlocksLocked(direction) >= blocks; });
}

std::vector<std::byte> SimBackend::playedBytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_played;
}

std::vector<std::uint32_t> SimBackend::queuedLengths() const
{
    const std::lock_guard lock(m_mutex);
    return m_queuedLengths;
}

int SimBackend::outputOpenings() const
{
    const std::lock_guard lock(m_mutex);
    return m_outputOpenings;
}

AudioError SimBackend::openError(const std::vector<AudioDeviceInfo> &devices, int device,
                                 const PcmFormat &format) const
{
    // The default needs an entry marked isDefault, wherever it stands; another number is an index.
    // In a list of one, index 0 exists and 1 does not.
    const bool exists = device == kDefaultDevice
                            ? std::any_of(devices.begin(), devices.end(),
                                          [](const AudioDeviceInfo &info) { return info.isDefault; })
                            : device >= 0 && static_cast<std::size_t>(device) < devices.size();
    if (m_serverError != AudioError::None)
        return m_serverError;
    if (!exists)
        return AudioError::BadDevice;
    if (!isSupported(format))
        return AudioError::BadFormat;
    // Last in line: the error set by setOpenError() shows only for a request that would otherwise
    // succeed.
    return m_openError;
}

std::size_t SimBackend::queuedBlocksLocked(AudioDirection direction) const
{
    std::size_t count = 0;
    if (direction == AudioDirection::Output) {
        for (const SimOutput *output : m_outputs)
            count += output->queuedBlocks();
    } else {
        for (const SimInput *input : m_inputs)
            count += input->queuedBlocks();
    }
    return count;
}

} // namespace orux::audio
