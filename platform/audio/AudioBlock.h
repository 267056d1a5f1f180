// A caller-owned buffer that travels through a device: samples to play, or
// room to record into.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orux::audio {

// From queue() until its done notification a block belongs to the device:
// the caller neither changes nor frees it, and for input does not read it.
// Afterwards it is the caller's again and may be queued anew.
struct AudioBlock {
    std::byte *data = nullptr; // caller-owned; at least length bytes
    std::uint32_t length = 0;  // bytes, a whole number of frames; 0 is allowed
    std::uint32_t filled = 0;  // input: bytes recorded, set before the done notification
    // Input: frames of silence standing in for frames the device lost (0: none),
    // the first of them lostAt bytes into the block.
    std::uint32_t lostFrames = 0;
    std::uint32_t lostAt = 0;
    std::uintptr_t user = 0;   // the caller's own word; the device never touches it

private:
    friend class AudioBlockQueue;
    AudioBlock *m_next = nullptr;
    std::uint64_t m_end = 0; // stream byte offset just past this block
    bool m_queued = false;
};

} // namespace orux::audio
