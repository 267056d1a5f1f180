/*
 * Waits for a libpulse stream to become ready and takes streams down; a failed wait ends in that
 * same release, so its caller is left with nullptr.
 */
#include "platform/audio/PulseStreams.h"

#include "platform/audio/PulseTypes.h"

#include <pulse/pulseaudio.h>

namespace orux::audio {

AudioError waitUntilReady(PulseConnection &connection, pa_stream *&stream)
{
    const PulseConnection::Clock::time_point until = PulseConnection::deadline();
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY)
            return AudioError::None;
        if (!PA_STREAM_IS_GOOD(state)) {
            const AudioError error = fromPulseError(pa_context_errno(connection.context()));
            releaseStream(stream);
            // A stream can end with no error recorded; None here would pass a released stream off
            // as ready.
            return error == AudioError::None ? AudioError::DeviceFailed : error;
        }
        if (!connection.wait(until)) {
            releaseStream(stream);
            return AudioError::NoAnswer;
        }
    }
}

void releaseStream(pa_stream *&stream)
{
    if (!stream)
        return;
    // Disconnecting changes the stream's state, so the callbacks go first or they could still run
    // with the owner's pointer.
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

} // namespace orux::audio
