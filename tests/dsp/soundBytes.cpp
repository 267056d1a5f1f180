/*
 * Builds sound data in memory, one byte at a time. Multi-byte numbers all pass through put16,
 * which writes the low byte first by shifting, so the result does not depend on the byte order of
 * the host.
 */
#include "soundBytes.h"

#include <cstring>

namespace {

void put16(std::vector<unsigned char> &out, uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// The low half goes first: 0x12345678 becomes 78 56 34 12.
void put32(std::vector<unsigned char> &out, uint32_t v)
{
    put16(out, static_cast<uint16_t>(v & 0xffff));
    put16(out, static_cast<uint16_t>(v >> 16));
}

// The terminating zero is left out, so a four-letter tag takes exactly four bytes.
void putTag(std::vector<unsigned char> &out, const char *tag)
{
    out.insert(out.end(), tag, tag + std::strlen(tag));
}

} // namespace

std::vector<unsigned char> waveFile(const WaveFormat &format, const std::vector<unsigned char> &data)
{
    std::vector<unsigned char> out;
    putTag(out, "RIFF");
    // This size counts what follows it: 44 header bytes minus the first 8, plus the data. Six data
    // bytes give 42.
    put32(out, static_cast<uint32_t>(36 + data.size()));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, static_cast<uint16_t>(format.tag));
    put16(out, static_cast<uint16_t>(format.channels));
    put32(out, static_cast<uint32_t>(format.rate));
    put32(out, static_cast<uint32_t>(format.rate * format.blockAlign));
    put16(out, static_cast<uint16_t>(format.blockAlign));
    put16(out, static_cast<uint16_t>(format.bits));
    putTag(out, "data");
    put32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<unsigned char> rampBytes(size_t count)
{
    std::vector<unsigned char> out(count);
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<unsigned char>(i);
    return out;
}

std::vector<unsigned char> words16(const std::vector<int16_t> &samples, bool bigEndian)
{
    std::vector<unsigned char> out;
    for (const int16_t s : samples) {
        // Unsigned, so that the right shift brings in zeros instead of copies of the sign bit.
        const auto u = static_cast<uint16_t>(s);
        put16(out, bigEndian ? static_cast<uint16_t>(u >> 8 | u << 8) : u);
    }
    return out;
}
