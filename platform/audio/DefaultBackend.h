// The backend a program's devices come from: the sound server unless a test
// has put a simulated backend in its place.
#pragma once

#include "platform/audio/AudioBackend.h"

namespace orux::audio {

// The installed backend, or else the sound-server backend, made on first use
// and kept until the program ends. Any thread.
AudioBackend &defaultBackend();

// Installs backend (not owned; nullptr restores the sound server) and returns
// the previous one. Call it before anything opens a device, e.g. in a test's
// set-up, and restore it before backend is destroyed.
AudioBackend *setDefaultBackend(AudioBackend *backend);

} // namespace orux::audio
