// The part of a sound file that a playback streams: where it starts and ends
// in the file, where the next block is read, and how stored samples become
// device samples.
#pragma once

#include "PlayChannels.h"

#include <cstddef>
#include <cstdint>

struct SfRecord;

class PlayRegion {
public:
    PlayRegion() = default;
    // Frames first up to (not including) last of sound, first <= last, with
    // sound.bpf = sound.nch * sound.bps > 0; widen8 plays 8-bit samples as
    // 16-bit; channels (channels.file = sound.nch) says what the device hears
    // of each frame. Reads go to sound's descriptor, which must stay open.
    PlayRegion(const SfRecord &sound, std::int64_t first, std::int64_t last, bool loop, bool widen8,
               const PlayChannels &channels);

    // Bytes of one ring block for the nominal blockLength: whole frames; when
    // looping, the region's bytes divided into equal blocks of about
    // blockLength (the whole region when it is shorter). 0 or less: no block.
    std::int64_t blockSize(std::int32_t blockLength) const;

    // Device bytes per frame: a sample of the device's width per device channel.
    int deviceFrameBytes() const;
    int deviceBitsPerSample() const;
    int deviceChannels() const { return m_channels.device; }
    std::int64_t startByte() const { return m_startByte; }

    struct Fill {
        std::uint32_t length = 0; // device bytes in the block
        bool last = false;        // the region's end has been reached
    };
    // Reads the next piece of the region into block (blockSize bytes), as
    // many whole frames as fit there both stored and converted, and converts
    // it for the device. Not looping, the piece ends at the region's
    // end and is then the last; looping, reading starts over at the region's
    // start once the end is (nearly) reached. A read that gets nothing gives
    // an empty last block. Not thread-safe: one reader at a time.
    Fill fill(std::byte *block, std::int64_t blockSize);

private:
    int m_fd = -1;
    std::int32_t m_bps = 0;  // bytes per stored sample
    std::int32_t m_bpf = 0;  // bytes per stored frame
    std::uint32_t m_fmt = 0; // format flags
    bool m_loop = false;
    bool m_widen8 = false;   // 8-bit samples are played as 16-bit
    PlayChannels m_channels;
    std::int64_t m_startByte = 0; // file offset of the first frame
    std::int64_t m_endByte = 0;   // file offset of frame last, where the region ends
    std::int64_t m_readByte = 0;  // file offset of the next read
};
