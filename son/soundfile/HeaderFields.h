// Helpers shared by the header readers: fixed-width numbers from header
// bytes, exact positional reads, the file size, and the rules that make a
// frame layout usable. Any thread, on different descriptors or records.
#pragma once

#include <cstdint>
#include <cstring>

inline constexpr int32_t kMaxChannels = 65535; // the WAVE field's range; more is not a sound file

inline uint16_t le16(const unsigned char *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t le32(const unsigned char *p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
inline uint64_t le64(const unsigned char *p) { return uint64_t{le32(p)} | uint64_t{le32(p + 4)} << 32; }
inline uint16_t be16(const unsigned char *p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
inline uint32_t be32(const unsigned char *p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// True when the four bytes at p are the identifier id ("RIFF", "fmt ", ...).
inline bool isTag(const unsigned char *p, const char *id) { return std::memcmp(p, id, 4) == 0; }

// Reads exactly size bytes at absolute byte offset; false when fewer came.
bool readExactly(int fd, void *buffer, int64_t size, int64_t offset);

// Size in bytes of the open file (sfstat), or -1 when unknown.
int64_t fileSize(int fd);

// Frames of bpf bytes in the data that starts at byte ofs: the stated data
// bytes, but no more than the file holds (never negative); 0 when bpf < 1.
int64_t framesInData(int64_t fileBytes, int64_t ofs, uint64_t statedBytes, int64_t bpf);

// A frame of nch channels of bps bytes each that every reader can handle.
inline bool usableLayout(int64_t nch, int64_t bps)
{
    return nch >= 1 && nch <= kMaxChannels && bps >= 1 && bps <= 4;
}
