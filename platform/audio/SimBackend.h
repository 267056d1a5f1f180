// A backend without sound: devices whose clock only moves when a test calls
// advance(), so that players and recorders can be checked to the frame.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace orux::audio {

class SimOutput;
class SimInput;

// Any thread. Devices share the backend's one mutex and call their listeners
// with it held, on the thread of advance(), open(), reset() or close(). The
// backend outlives its devices.
class SimBackend final : public AudioBackend {
public:
    // Writes frames frames of format, starting at frame firstFrame of the
    // input's clock, into samples. Called with the backend's mutex held.
    using Signal = std::function<void(const PcmFormat &format, std::uint64_t firstFrame, std::byte *samples,
                                      std::size_t frames)>;

    // One output and one input, both default devices with two channels.
    SimBackend();
    ~SimBackend() override;

    AudioError listDevices(AudioDirection direction, std::vector<AudioDeviceInfo> &list) override;
    AudioError openOutput(int device, const PcmFormat &format, AudioListener &listener,
                          std::unique_ptr<AudioOutput> &output) override;
    AudioError openInput(int device, const PcmFormat &format, AudioListener &listener,
                         std::unique_ptr<AudioInput> &input) override;

    // Replaces the device list of direction.
    void setDevices(AudioDirection direction, std::vector<AudioDeviceInfo> devices);
    // Every later open fails with error until it is set to None again.
    void setOpenError(AudioError error);
    // A server that is gone (NoServer) or stalled (NoAnswer): lists and opens
    // answer error until it is set to None again.
    void setServerError(AudioError error);
    // The server goes away under the open inputs: each hands its queued
    // blocks back with what they hold and answers Disconnected until reset.
    void failInputs();
    // What inputs record from now on; silence when empty.
    void setSignal(Signal signal);

    // Runs the clock by frames frames of each open device's own rate:
    // outputs play that much of their queued blocks (nothing while none is
    // queued), started inputs record it (into their backlog while no block is queued).
    // Blocks finished on the way are reported before it returns.
    void advance(std::uint64_t frames);

    // The format of the newest open device of direction.
    std::optional<PcmFormat> openFormat(AudioDirection direction) const;
    // Blocks queued on the open devices of direction.
    std::size_t queuedBlocks(AudioDirection direction) const;
    // Waits until at least blocks blocks are queued on direction; false on timeout.
    bool waitForQueued(AudioDirection direction, std::size_t blocks, std::chrono::milliseconds timeout) const;
    // Every byte any output has played, in order.
    std::vector<std::byte> playedBytes() const;
    // The length of every block queued on any output, in order.
    std::vector<std::uint32_t> queuedLengths() const;
    // How often an output has been opened.
    int outputOpenings() const;

private:
    friend class SimDevice;
    friend class SimOutput;
    friend class SimInput;

    // Under the mutex: why device of devices cannot be opened for format, or None.
    AudioError openError(const std::vector<AudioDeviceInfo> &devices, int device, const PcmFormat &format) const;
    std::size_t queuedBlocksLocked(AudioDirection direction) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_queued; // notified whenever a block is queued
    std::vector<AudioDeviceInfo> m_outputDevices;
    std::vector<AudioDeviceInfo> m_inputDevices;
    AudioError m_openError = AudioError::None;
    AudioError m_serverError = AudioError::None;
    Signal m_signal;
    std::vector<SimOutput *> m_outputs; // open, oldest first
    std::vector<SimInput *> m_inputs;
    std::vector<std::byte> m_played;
    std::vector<std::uint32_t> m_queuedLengths;
    int m_outputOpenings = 0;
};

} // namespace orux::audio
