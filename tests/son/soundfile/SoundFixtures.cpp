/*
 * Builds sound-file images byte by byte in memory and, through the write functions, puts them on
 * disk under the temporary folder. The put functions append to the end of a buffer, so the order
 * of the calls is the layout of the file. Body builders feed chunk builders, whose results the
 * file builders join behind a file header. Some sizes are measured and others are taken as the
 * caller states them, so an image can contradict itself on purpose.
 */
#include "SoundFixtures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

std::string tempPath(const std::string &name)
{
    const char *dir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; otherwise the path would land in the root folder.
    return std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/" + name;
}

std::string writeTempFile(const std::string &name, const Bytes &bytes)
{
    const std::string path = tempPath(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this one test covers the open as well
    // as the write.
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return path;
}

void putLe16(Bytes &b, uint32_t v)
{
    // The casts keep the low 16 bits only: 0x1234 becomes 34 12, and a negative sample cast to
    // uint16_t keeps its two's complement bytes.
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void putLe32(Bytes &b, uint32_t v)
{
    putLe16(b, v & 0xffff);
    putLe16(b, v >> 16);
}

void putBe16(Bytes &b, uint32_t v)
{
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}

void putBe32(Bytes &b, uint32_t v)
{
    putBe16(b, v >> 16);
    putBe16(b, v & 0xffff);
}

void putLe64(Bytes &b, uint64_t v)
{
    putLe32(b, static_cast<uint32_t>(v));
    putLe32(b, static_cast<uint32_t>(v >> 32));
}

// Copies exactly four characters without a terminator, so id must have at least four; "fmt " needs
// its trailing space.
void putTag(Bytes &b, const char *id) { b.insert(b.end(), id, id + 4); }

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes riffChunkSized(const char *id, uint32_t statedSize, const Bytes &body)
{
    Bytes b;
    putTag(b, id);
    // The stated size goes in without a comparison with the body, which lets a chunk claim more or
    // less than it holds.
    putLe32(b, statedSize);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes riffChunk(const char *id, const Bytes &body, bool padded)
{
    Bytes b = riffChunkSized(id, static_cast<uint32_t>(body.size()), body);
    // The pad byte comes after the size was written and is not counted in it: a 7-byte body states
    // 7 and takes 16 bytes with its header.
    if (padded && body.size() % 2 == 1)
        b.push_back(0);
    return b;
}

Bytes fmtBody(const WaveFmt &fmt)
{
    // Rounds up to whole bytes, so 12-bit samples take 2 bytes each.
    const int bytesPerSample = (fmt.bits + 7) / 8;
    Bytes body;
    putLe16(body, fmt.tag);
    putLe16(body, static_cast<uint16_t>(fmt.channels));
    putLe32(body, fmt.rate);
    // Bytes per second, then bytes per frame: 44100 Hz, 2 channels and 16 bits give 176400 and 4.
    putLe32(body, fmt.rate * static_cast<uint32_t>(fmt.channels * bytesPerSample));
    putLe16(body, static_cast<uint16_t>(fmt.channels * bytesPerSample));
    putLe16(body, static_cast<uint16_t>(fmt.bits));
    // This field counts the bytes that follow it: 0 for an 18-byte body and 22 for a 40-byte one.
    if (fmt.bodyBytes >= 18)
        putLe16(body, static_cast<uint16_t>(fmt.bodyBytes - 18));
    if (fmt.bodyBytes >= 40) {
        putLe16(body, static_cast<uint16_t>(fmt.bits)); // valid bits
        putLe32(body, 0);                                // channel mask
        putLe16(body, fmt.subFormat);                    // GUID: tag, then the fixed tail
        const unsigned char tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                        0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        body.insert(body.end(), tail, tail + 14);
    }
    return body;
}

Bytes fmtChunk(const WaveFmt &fmt) { return riffChunk("fmt ", fmtBody(fmt)); }

Bytes waveFile(std::initializer_list<Bytes> chunks)
{
    Bytes body;
    putTag(body, "WAVE");
    for (const Bytes &c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    // "WAVE" is part of the body, so the RIFF size covers it: with a 16-byte format body and empty
    // data it is 36.
    return riffChunk("RIFF", body);
}

Bytes canonicalWave(int channels, int bits, uint32_t rate, const Bytes &data)
{
    WaveFmt fmt;
    fmt.channels = static_cast<int16_t>(channels);
    fmt.bits = static_cast<int16_t>(bits);
    fmt.rate = rate;
    return waveFile({fmtChunk(fmt), riffChunk("data", data)});
}

Bytes auFile(uint32_t encoding, uint32_t rate, uint32_t channels, uint32_t dataSize, uint32_t dataOffset,
             const Bytes &data)
{
    Bytes b;
    putTag(b, ".snd");
    putBe32(b, dataOffset);
    putBe32(b, dataSize);
    putBe32(b, encoding);
    putBe32(b, rate);
    putBe32(b, channels);
    // Zeros fill the gap up to dataOffset, 8 of them for an offset of 32. The max keeps a
    // dataOffset below 24 from cutting the header; the data then starts at 24 while the field
    // keeps the given value.
    b.resize(std::max<size_t>(b.size(), dataOffset), 0);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

Bytes aiffCommBody(const AiffLayout &layout)
{
    Bytes comm;
    putBe16(comm, static_cast<uint16_t>(layout.channels));
    putBe32(comm, layout.frames);
    putBe16(comm, static_cast<uint16_t>(layout.bits));
    // Sign and exponent of the 80-bit rate, biased by 16383. With exponentByte 14 the exponent is
    // 0x400E, or 15, and the top mantissa word 44100 stands for 44100 / 32768, so the rate is
    // 44100. An exponentByte of 13 halves it to 22050.
    comm.push_back(0x40);
    comm.push_back(layout.exponentByte);
    putBe16(comm, layout.mantissaTop);
    // Twelve bytes are filled so far; the six zeros are the low part of the mantissa.
    comm.resize(18, 0);
    return comm;
}

Bytes aifcCommBody(const AiffLayout &layout, const char *compression)
{
    Bytes comm = aiffCommBody(layout);
    putTag(comm, compression);
    comm.insert(comm.end(), {0, 0}); // an empty name, padded to even length
    return comm;
}

Bytes formChunk(const char *id, const Bytes &body)
{
    Bytes b;
    putTag(b, id);
    putBe32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2 != 0)
        b.push_back(0);
    return b;
}

Bytes ssndBody(const Bytes &data)
{
    Bytes b(8, 0);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

Bytes formFile(const char *kind, std::initializer_list<Bytes> chunks)
{
    Bytes b;
    putTag(b, "FORM");
    // Holds the place of the size, which is known only once the chunks are in.
    putBe32(b, 0);
    putTag(b, kind);
    for (const Bytes &chunk : chunks)
        b.insert(b.end(), chunk.begin(), chunk.end());
    // The size leaves out the tag and the size field itself. The loop writes it over bytes 4 to 7,
    // most significant byte first.
    const uint32_t size = static_cast<uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i)
        b[static_cast<size_t>(4 + i)] = static_cast<unsigned char>(size >> (24 - 8 * i));
    return b;
}

Bytes aiffFile(const AiffLayout &layout, const Bytes &data, const Bytes &extraBefore)
{
    const Bytes comm = aiffCommBody(layout);

    Bytes b;
    putTag(b, "FORM");
    putBe32(b, 0); // the fixed-layout reader does not use the FORM size
    putTag(b, "AIFF");
    b.insert(b.end(), extraBefore.begin(), extraBefore.end());
    putTag(b, "COMM");
    putBe32(b, 18);
    b.insert(b.end(), comm.begin(), comm.end());
    putTag(b, "SSND");
    // Counts the two 4-byte fields, the gap and the data: an offset of 4 with 100 data bytes gives
    // 112.
    putBe32(b, static_cast<uint32_t>(8 + layout.ssndOffset + data.size()));
    putBe32(b, layout.ssndOffset);
    putBe32(b, 0);
    b.resize(b.size() + layout.ssndOffset, 0);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

Bytes randomBytes(size_t count, uint32_t seed)
{
    std::mt19937 generator(seed);
    Bytes b(count);
    // Takes the low byte of each output. The C++ standard fixes this generator's sequence, so a
    // seed gives the same bytes on every platform.
    for (unsigned char &byte : b)
        byte = static_cast<unsigned char>(generator());
    return b;
}

Bytes le16Samples(std::initializer_list<int> samples)
{
    Bytes b;
    for (int s : samples)
        putLe16(b, static_cast<uint16_t>(s));
    return b;
}

std::string writeSilentMono16Wave(const std::string &name, uint32_t frames, uint32_t rate)
{
    constexpr std::size_t kRiffSizeAt = 4;
    constexpr std::size_t kDataSizeAt = 40;
    Bytes header = canonicalWave(1, 16, rate, {});
    Bytes sizes;
    // The header was built with empty data, so both sizes are patched in afterwards: 1000 frames
    // give 36 + 2000 = 2036 here and 2000 for the data. The sums are 32-bit, which limits frames
    // to just under 2^31.
    putLe32(sizes, static_cast<uint32_t>(header.size()) - 8 + frames * 2); // RIFF chunk
    putLe32(sizes, frames * 2);                                             // data chunk
    std::copy_n(sizes.begin(), 4, header.begin() + kRiffSizeAt);
    std::copy_n(sizes.begin() + 4, 4, header.begin() + kDataSizeAt);
    const std::string path = writeTempFile(name, header);
    // Growing the file supplies the silence, since the added bytes read as zero. The product is
    // widened to uintmax_t first.
    std::filesystem::resize_file(path, header.size() + std::uintmax_t{frames} * 2);
    return path;
}

std::string writeMono16Wave(const std::string &name, const std::vector<int> &samples, uint32_t rate)
{
    Bytes data;
    for (int s : samples)
        putLe16(data, static_cast<uint16_t>(s));
    return writeTempFile(name, canonicalWave(1, 16, rate, data));
}

Bytes ds64Chunk(uint64_t riffBytes, uint64_t dataBytes, uint64_t frames, std::initializer_list<Ds64Entry> table)
{
    Bytes body;
    putLe64(body, riffBytes);
    putLe64(body, dataBytes);
    putLe64(body, frames);
    // The count must match the 12-byte entries that follow; one entry makes the body 28 + 12 = 40
    // bytes.
    putLe32(body, static_cast<uint32_t>(table.size()));
    for (const Ds64Entry &entry : table) {
        putTag(body, entry.id);
        putLe64(body, entry.size);
    }
    return riffChunk("ds64", body);
}

Bytes rf64File(const char *kind, std::initializer_list<Bytes> chunks)
{
    Bytes out;
    putTag(out, kind);
    putLe32(out, 0xffffffff);
    putTag(out, "WAVE");
    for (const Bytes &chunk : chunks)
        out.insert(out.end(), chunk.begin(), chunk.end());
    return out;
}

Bytes wave64Guid(const char *id)
{
    static const Bytes riffTail = {0x2e, 0x91, 0xcf, 0x11, 0xa5, 0xd6, 0x28, 0xdb, 0x04, 0xc1, 0x00, 0x00};
    static const Bytes waveTail = {0xf3, 0xac, 0xd3, 0x11, 0x8c, 0xd1, 0x00, 0xc0, 0x4f, 0x8e, 0xdb, 0x8a};
    Bytes guid;
    putTag(guid, id);
    // Only "riff" in lower case selects the first tail; any other id gets the second.
    const Bytes &tail = std::string(id) == "riff" ? riffTail : waveTail;
    guid.insert(guid.end(), tail.begin(), tail.end());
    return guid;
}

Bytes wave64Chunk(const char *id, const Bytes &body, int64_t statedBody)
{
    Bytes out = wave64Guid(id);
    // A stated size of 0 is used as given; only a negative one means the body's own size. A
    // 10-byte body gives 34.
    putLe64(out, static_cast<uint64_t>(statedBody >= 0 ? statedBody : static_cast<int64_t>(body.size())) + 24);
    out.insert(out.end(), body.begin(), body.end());
    // Rounds the whole chunk up, 34 to 40 here, after the size was written, so the size leaves the
    // zeros out.
    out.resize((out.size() + 7) / 8 * 8, 0);
    return out;
}

Bytes wave64File(std::initializer_list<Bytes> chunks, int64_t statedFileBytes)
{
    Bytes rest = wave64Guid("wave");
    for (const Bytes &chunk : chunks)
        rest.insert(rest.end(), chunk.begin(), chunk.end());
    Bytes out = wave64Guid("riff");
    // The 24 added bytes are the riff GUID and this size field; rest already includes the wave
    // GUID.
    putLe64(out, static_cast<uint64_t>(statedFileBytes >= 0 ? statedFileBytes : static_cast<int64_t>(rest.size()) + 24));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

std::string writeSparseFile(const std::string &name, const Bytes &header, int64_t fileBytes, int64_t at,
                            const Bytes &piece)
{
    const std::string path = writeTempFile(name, header);
    // Opening with in as well as out keeps the header just written; out alone would empty the
    // file.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(reinterpret_cast<const char *>(piece.data()), static_cast<std::streamsize>(piece.size()));
    // Closing flushes the buffer, so the test below also sees a late write failure, and the piece
    // is in the file before the resize.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
    // Sets the final length last: it extends the file past the piece, or cuts off whatever lies
    // beyond fileBytes.
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(fileBytes));
    return path;
}
