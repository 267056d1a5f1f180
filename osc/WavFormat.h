// The sample layout of a recording: interleaved little-endian PCM.
#pragma once

namespace osc {

struct WavFormat {
    int nch = 0; // channels, 1 or 2
    int sr = 0;  // frames per second
    int bps = 0; // bytes per sample, 1 to 3

    int blockAlign() const { return nch * bps; }
    bool operator==(const WavFormat &) const = default;
};

// A stretch of silence standing in for frames the sound layer lost, so
// that every later frame keeps its time.
struct GapMark {
    unsigned long long frame = 0;  // first silent frame, counted from the recording's start
    unsigned long long frames = 0; // silent frames
    bool operator==(const GapMark &) const = default;
};

} // namespace osc
