// What the libpulse playback and record devices have in common: the stream
// on the shared connection, the queue of blocks and the open/closed life.
#pragma once

#include "platform/audio/AudioBlockQueue.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/PcmFormat.h"
#include "platform/audio/PulseConnection.h"

#include <memory>
#include <string>

struct pa_buffer_attr;
struct pa_stream;

namespace orux::audio {

class PulseDevice {
public:
    PulseDevice(const PulseDevice &) = delete;
    PulseDevice &operator=(const PulseDevice &) = delete;

protected:
    // device is the server's name of the device; empty for the default one.
    PulseDevice(std::shared_ptr<PulseConnection> connection, std::string device, const PcmFormat &format,
                AudioListener &listener);
    virtual ~PulseDevice() = default;

    // Under the lock, with the context ready: makes m_stream and waits until
    // it is ready. Installs streamStateChanged as its state callback.
    virtual AudioError connectStream() = 0;
    // Under the lock: lets the stream and what belongs to it go.
    virtual void dropStream() = 0;

    // Connects, makes the stream and reports Opened. Takes the lock.
    AudioError openDevice();
    // Under the lock: NotOpen when closed; Disconnected once after the stream
    // failed (the next call connects anew); else makes sure a stream exists.
    AudioError ensureStream();
    // Under the lock: drops the stream and hands every block back.
    AudioError resetDevice();
    // Under the lock: resets, reports Closed and ends the device.
    AudioError closeDevice();
    // Under the lock: BlockDone for every queued block, oldest first.
    void finishAll();

    // Under the lock: m_stream becomes a new stream named name for m_format,
    // with streamStateChanged as its state callback.
    AudioError newStream(const char *name);
    // Under the lock: after pa_stream_connect_*() answered result, waits
    // until the stream is ready; on failure lets it go.
    AudioError awaitConnection(int result);

    // libpulse state callback: wakes waiters; a stream that fails after it
    // was ready hands its blocks back so that nobody waits for them forever.
    static void streamStateChanged(pa_stream *stream, void *userdata);
    // Buffer attributes that leave every value to the server.
    static pa_buffer_attr serverChosenAttr();

    std::shared_ptr<PulseConnection> m_connection;
    std::string m_device;
    PcmFormat m_format;
    AudioListener &m_listener;
    pa_stream *m_stream = nullptr;
    AudioBlockQueue m_blocks;
    bool m_open = false;
    bool m_failed = false;
};

} // namespace orux::audio
