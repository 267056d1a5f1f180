// A snapshot of the server's sinks or sources, gathered by callbacks that
// only copy into fixed arrays.
#pragma once

#include "platform/audio/AudioDeviceInfo.h"
#include "platform/audio/PulseConnection.h"

#include <array>
#include <cstddef>
#include <vector>

namespace orux::audio {

class PulseDeviceList {
public:
    static constexpr std::size_t kMaxDevices = 64;
    static constexpr std::size_t kTextSize = 256;

    struct Entry {
        char name[kTextSize];        // the server's name, used to open the device
        char description[kTextSize]; // shown to the user
        int channels;
    };

    // Under the lock, never on the main loop thread, with the context ready:
    // asks the server for its devices of direction and its default one.
    // NoAnswer when the server did not answer in time, NoServer when it
    // answered with an error.
    AudioError load(PulseConnection &connection, AudioDirection direction);

    std::size_t count() const { return m_count; }
    const Entry &entry(std::size_t index) const { return m_entries[index]; }
    // The list as the backend presents it; entries whose descriptions are
    // alike carry their server names too, so that the user can tell them apart.
    std::vector<AudioDeviceInfo> infos() const;

    // Called by libpulse on the main loop thread.
    void add(const char *name, const char *description, int channels);
    void setDefault(const char *name);
    void done(bool ok);

private:
    bool describedAlike(std::size_t index) const;

    PulseConnection *m_connection = nullptr;
    std::array<Entry, kMaxDevices> m_entries{};
    std::size_t m_count = 0;
    char m_defaultName[kTextSize] = {};
    int m_pending = 0; // answers still missing
    bool m_ok = true;
};

} // namespace orux::audio
