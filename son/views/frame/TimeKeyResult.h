// What a key of a time view (sonagram, waveform) asks for beyond the new
// cursor state: playback to stop or start and the data-log line. Pure data;
// any thread.
#pragma once

#include <cstdint>
#include <optional>

// Frames first up to last to play, looping or not; toHead: the head window
// receives play positions too; positions: the view receives them.
struct TimePlayRequest {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    bool loop = false;
    bool toHead = false;
    bool positions = true;

    bool operator==(const TimePlayRequest &) const = default;
};

// When not consumed the view settles the state, stores it and shows the
// status text; log: it then appends its data-log line.
struct TimeKeyResult {
    bool consumed = false;
    bool stop = false; // stop the player (before playing, when both are set)
    bool log = false;
    std::optional<TimePlayRequest> play;
};
