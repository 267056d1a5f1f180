#include "PlayRegion.h"

#include "DeviceSamples.h"
#include "SfRecord.h"

#include <algorithm>

namespace {

// A looping read this close to the region's end starts over instead, so
// that rounding never leaves a sliver of a block to play on its own.
constexpr std::int64_t kLoopSlackBytes = 16;

} // namespace

PlayRegion::PlayRegion(const SfRecord &sound, std::int64_t first, std::int64_t last, bool loop, bool widen8,
                       const PlayChannels &channels)
    : m_fd(sound.fd), m_bps(sound.bps), m_bpf(sound.bpf), m_fmt(sound.fmt), m_loop(loop),
      m_widen8(widen8 && sound.bps == 1), m_channels(channels),
      m_startByte(sound.ofs + first * sound.bpf), m_endByte(sound.ofs + last * sound.bpf),
      m_readByte(m_startByte)
{
}

std::int64_t PlayRegion::blockSize(std::int32_t blockLength) const
{
    std::int64_t size = m_bpf * std::int64_t{blockLength / m_bpf};
    if (!m_loop || size <= 0)
        return size;
    // Looping: equal blocks that tile the region, so it starts over on a
    // block boundary.
    const std::int64_t region = m_endByte - m_startByte;
    if (region > 0 && region < size)
        size = region;
    else
        size = region / std::max<std::int64_t>(1, region / size);
    return size - size % m_bpf;
}

int PlayRegion::deviceFrameBytes() const
{
    return m_channels.device * deviceSampleBytes(m_bps, m_widen8);
}

int PlayRegion::deviceBitsPerSample() const
{
    return 8 * deviceSampleBytes(m_bps, m_widen8);
}

PlayRegion::Fill PlayRegion::fill(std::byte *block, std::int64_t blockSize)
{
    // Frames are converted in place: where device frames are wider (8-bit
    // samples widened), read only as many as fit the block converted.
    const std::int64_t frameRoom = std::max<std::int64_t>(m_bpf, deviceFrameBytes());
    const std::int64_t want = std::min(blockSize / frameRoom * m_bpf, m_endByte - m_readByte);
    int got = want > 0 ? sfread(m_fd, block, static_cast<int>(want), static_cast<long>(m_readByte)) : 0;
    got = std::max(got, 0);
    got -= got % m_bpf; // a torn frame at the end of the file is not played

    m_readByte += got;
    Fill result;
    result.length = static_cast<std::uint32_t>(
        toDeviceFrames(block, static_cast<std::size_t>(got / m_bpf), m_bps, m_fmt, m_widen8, m_channels));
    if (m_loop) {
        if (m_readByte >= m_endByte - kLoopSlackBytes)
            m_readByte = m_startByte;
    } else {
        result.last = m_readByte >= m_endByte;
    }
    if (got == 0)
        result.last = true;
    return result;
}
