// Output device on a libpulse playback stream.
//
// Queued blocks are handed to the server as far ahead as kAheadMs allows, so
// the device keeps playing when the caller refills late, while the server
// itself keeps only a short latency and a reset silences it at once. The
// stream starts with a one-frame prebuffer: it plays as soon as samples
// arrive and, after running dry, waits for the next ones instead of skipping
// them, so nothing at the head or after a gap is lost. A block is done when
// its last sample has been heard: the server's read index has passed it and
// the sink has played out what it still held of it.
#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/audio/PulseDevice.h"

#include <pulse/timeval.h>

#include <cstdint>
#include <memory>
#include <string>

struct pa_time_event;
struct pa_operation;

namespace orux::audio {

class PulseOutput final : public AudioOutput, private PulseDevice {
public:
    // Opens device (server name, empty for the default) for format, which
    // isSupported(). Takes the lock; never on the main loop thread.
    static AudioError open(std::shared_ptr<PulseConnection> connection, std::string device,
                           const PcmFormat &format, AudioListener &listener, std::unique_ptr<AudioOutput> &output);
    ~PulseOutput() override;

    AudioError queue(AudioBlock &block) override;
    AudioError reset() override;
    AudioError close() override;
    AudioError position(std::uint64_t &frames) override;

private:
    using PulseDevice::PulseDevice;

    AudioError connectStream() override;
    void dropStream() override;
    // Hands queued samples to the server up to the ahead limit.
    void writeAhead();
    // After a timing update: what has been heard, blocks done, more samples.
    void takeTiming();

    static void streamWritable(pa_stream *stream, std::size_t bytes, void *userdata);
    static void timerFired(pa_mainloop_api *api, pa_time_event *timer, const struct timeval *, void *userdata);
    static void timingUpdated(pa_stream *stream, int success, void *userdata);
    static void drained(pa_stream *stream, int success, void *userdata);

    pa_time_event *m_timer = nullptr;
    pa_operation *m_timingRequest = nullptr;
    pa_operation *m_drainRequest = nullptr; // plays out a dry stream's last piece
    std::uint64_t m_aheadLimit = 0; // bytes the server may hold beyond its read index
    std::uint64_t m_written = 0;    // stream bytes handed to the server
    std::uint64_t m_readIndex = 0;  // server's read index at the last timing update
    std::uint64_t m_heard = 0;      // stream bytes heard at the last timing update
    struct timeval m_timingStamp {};
    std::uint64_t m_reported = 0;   // largest position answered, in bytes
};

} // namespace orux::audio
