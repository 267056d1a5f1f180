// The ring of blocks that a playback cycles through the output device, each
// refilled once it has been played. Worker thread only.
#pragma once

#include "platform/audio/AudioBlock.h"
#include "resources/son/PlayProfile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class PlayRing {
public:
    struct Slot {
        std::unique_ptr<std::byte[]> buffer; // blockSize bytes
        orux::audio::AudioBlock block;       // over buffer
        bool last = false;                   // holds the region's end
    };

    // Adds a slot of blockSize bytes, the same for every slot; false when
    // the ring is full, blockSize < 1 or memory ran short.
    bool add(std::int64_t blockSize);
    std::size_t size() const { return m_count; }
    std::int64_t blockSize() const { return m_blockSize; }
    Slot &operator[](std::size_t i) { return m_slots[i]; }

    // The slot whose block the device hands back next, and moving on from it.
    Slot &current() { return m_slots[m_index]; }
    void advance() { m_index = (m_index + 1) % m_count; }

    // Frees every buffer; the ring is empty again.
    void clear();

private:
    std::array<Slot, son_play::kMaxBlockNumber> m_slots;
    std::size_t m_count = 0;
    std::size_t m_index = 0;
    std::int64_t m_blockSize = 0;
};
