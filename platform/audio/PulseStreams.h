// Steps that the libpulse playback and record devices share.
#pragma once

#include "platform/audio/AudioError.h"
#include "platform/audio/PulseConnection.h"

struct pa_stream;

namespace orux::audio {

// Under the lock, never on the main loop thread: waits until stream, whose
// state callback calls signal(), is ready or has failed; NoAnswer when the
// server did not answer within the connection's time limit. On failure the
// stream is released.
AudioError waitUntilReady(PulseConnection &connection, pa_stream *&stream);

// Under the lock: silences every callback of stream, disconnects it from the
// server (its queued samples are dropped) and lets it go; stream becomes
// nullptr. Nothing when it already is.
void releaseStream(pa_stream *&stream);

} // namespace orux::audio
