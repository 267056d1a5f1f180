// Byte images of small sound files and the test's own temporary folder.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// The test's TMPDIR (fresh for each test program run) joined with name.
std::string tempPath(const std::string &name);
// Writes bytes to tempPath(name) and returns that path.
std::string writeTempFile(const std::string &name, const Bytes &bytes);

void putLe16(Bytes &b, uint32_t v);
void putLe32(Bytes &b, uint32_t v);
void putBe16(Bytes &b, uint32_t v);
void putBe32(Bytes &b, uint32_t v);
void putTag(Bytes &b, const char *id);
Bytes concat(std::initializer_list<Bytes> parts);

// A RIFF chunk: id, stated size (the body's size unless given), body, and a
// pad byte after an odd body when padded.
Bytes riffChunk(const char *id, const Bytes &body, bool padded = false);
Bytes riffChunkSized(const char *id, uint32_t statedSize, const Bytes &body);

struct WaveFmt {
    uint16_t tag = 1;
    int16_t channels = 2;
    uint32_t rate = 44100;
    int16_t bits = 16;
    int bodyBytes = 16;     // 16, 18 (cbSize) or 40 (extensible)
    uint16_t subFormat = 1; // tag of the extensible sub-format
};
Bytes fmtBody(const WaveFmt &fmt);
Bytes fmtChunk(const WaveFmt &fmt);
// "RIFF", size, "WAVE" and the chunks.
Bytes waveFile(std::initializer_list<Bytes> chunks);
// A canonical 44-byte header and data.
Bytes canonicalWave(int channels, int bits, uint32_t rate, const Bytes &data);

void putLe64(Bytes &b, uint64_t v);

// RF64 and BW64: kind ("RF64" or "BW64"), the size field 0xFFFFFFFF,
// "WAVE" and the chunks; the "ds64" chunk first with the 64-bit sizes of
// the RIFF chunk and of the data, the frame count and a table of 64-bit
// sizes of other chunks.
struct Ds64Entry {
    const char *id;
    uint64_t size;
};
Bytes ds64Chunk(uint64_t riffBytes, uint64_t dataBytes, uint64_t frames, std::initializer_list<Ds64Entry> table);
Bytes rf64File(const char *kind, std::initializer_list<Bytes> chunks);

// Sony Wave64: a chunk with the GUID of id ("riff", "wave", "fmt ", "data"
// or any other four characters, taking the WAVE GUID's tail), its size
// including the 24-byte header (statedBody + 24 when given, else the
// body's), the body and zeros up to an 8-byte boundary.
Bytes wave64Guid(const char *id);
Bytes wave64Chunk(const char *id, const Bytes &body, int64_t statedBody = -1);
// The riff header with its 64-bit size (the true file size unless given),
// the wave GUID and the chunks.
Bytes wave64File(std::initializer_list<Bytes> chunks, int64_t statedFileBytes = -1);

// Writes header to tempPath(name), then piece at byte offset at, and makes
// the file fileBytes long; the rest are holes that read as zeros and take no
// disk space. Its path.
std::string writeSparseFile(const std::string &name, const Bytes &header, int64_t fileBytes, int64_t at,
                            const Bytes &piece);

// Sun/NeXT AU: 24-byte header, the header padded to dataOffset, then data.
Bytes auFile(uint32_t encoding, uint32_t rate, uint32_t channels, uint32_t dataSize, uint32_t dataOffset,
             const Bytes &data);

struct AiffLayout {
    int16_t channels = 2;
    uint32_t frames = 0;
    int16_t bits = 16;
    uint8_t exponentByte = 14; // low byte of the 80-bit rate's exponent
    uint16_t mantissaTop = 44100;
    uint32_t ssndOffset = 0;
};
// The 18-byte COMM body, and the AIFF-C one with its compression type and
// an empty compression name.
Bytes aiffCommBody(const AiffLayout &layout);
Bytes aifcCommBody(const AiffLayout &layout, const char *compression);
// An IFF chunk: id, big-endian body size, body, a pad byte after an odd body.
Bytes formChunk(const char *id, const Bytes &body);
// The SSND body: zero offset and block size, then data.
Bytes ssndBody(const Bytes &data);
// "FORM", its true size, kind ("AIFF" or "AIFC") and the chunks in order.
Bytes formFile(const char *kind, std::initializer_list<Bytes> chunks);
// FORM/AIFF with COMM at 12 and SSND at 38; extra is inserted before COMM.
Bytes aiffFile(const AiffLayout &layout, const Bytes &data, const Bytes &extraBefore = {});

// count bytes of a seeded pseudo-random sequence.
Bytes randomBytes(size_t count, uint32_t seed);
// 16-bit little-endian words.
Bytes le16Samples(std::initializer_list<int> samples);
// A canonical 16-bit mono WAVE file of frames frames of silence at rate in
// TMPDIR, the data a hole in a sparse file so that even hours of sound take
// no disk space; its path.
std::string writeSilentMono16Wave(const std::string &name, uint32_t frames, uint32_t rate);
// A canonical 16-bit mono WAVE file of samples at rate in TMPDIR; its path.
std::string writeMono16Wave(const std::string &name, const std::vector<int> &samples, uint32_t rate);
