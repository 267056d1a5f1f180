// Files longer than 32-bit sizes describe: RF64 and BW64 with their ds64
// sizes, Wave64, and WAVE files whose sizes overflowed while recording.
// The files are sparse (only the header and a short tone past the 4 GiB
// mark are written), so the holes read as zeros and nothing big reaches
// the disk.
#include "FileNotes.h"
#include "FormatDetection.h"
#include "SoundFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Sizes are 64-bit throughout, because the products below exceed what 32 bits can hold.
constexpr int64_t kGiB = int64_t{1} << 30;
constexpr int64_t kBpf = 4;                    // stereo 16-bit
// These 5368709126 bytes hold 1342177281 whole frames. The integer division drops the last 2
// bytes, so a reader that counted the partial frame would fail the length check.
constexpr int64_t kLongData = 5 * kGiB + 6;    // 2 bytes past the last whole frame
constexpr int64_t kLongFrames = kLongData / kBpf;
// Frame 1073741831 starts 4294967324 bytes into the data. An offset computed in 32 bits would wrap
// to 28 and read silence instead of the tone.
constexpr int64_t kToneFrame = kGiB + 7;        // its bytes lie past 4 GiB
constexpr int kToneFrames = 32;
constexpr int kAround = 4;                      // silent frames read on each side of the tone
// In RF64 and BW64 this value in a size field defers to the ds64 chunk. A plain WAVE has no ds64,
// so there the size is simply unknown.
constexpr uint32_t kUnset = 0xffffffff;
// The RIFF size leaves out its own 8-byte tag and size field, so the longest such file has
// 4294967303 bytes.
constexpr int64_t kLongestRiff = int64_t{kUnset} + 8; // bytes a 32-bit RIFF size describes
constexpr uint32_t kWave = SF_PCM | SF_WAVE;

// The tone's samples: channel 0 rises, channel 1 falls.
int16_t toneSample(int frame, int channel) { return static_cast<int16_t>(channel == 0 ? 1000 + frame : -3000 - frame); }

// The samples are interleaved and little-endian, as the header from stereo16() declares them.
Bytes tone()
{
    Bytes bytes;
    for (int k = 0; k < kToneFrames; ++k) {
        putLe16(bytes, static_cast<uint16_t>(toneSample(k, 0)));
        putLe16(bytes, static_cast<uint16_t>(toneSample(k, 1)));
    }
    return bytes;
}

Bytes stereo16() { return fmtChunk(WaveFmt{}); }

// One header with the amount of data behind it, and what detectFormat must make of the two
// together.
struct LongCase {
    const char *why;
    std::function<Bytes()> header; // everything up to the first data byte
    int64_t dataBytes;             // bytes in the file after the header
    // Expected frames: what the header states when that is less than the file holds, otherwise
    // dataBytes / kBpf rounded down.
    int64_t len;
    uint32_t notes;
};

// The 64-bit size in ds64 and the data chunk's own 32-bit field are separate arguments, so a case
// can make them disagree. The data chunk gets no body, so the header ends exactly where the
// samples begin.
Bytes rf64(const char *kind, uint64_t ds64Data, std::initializer_list<Ds64Entry> table, std::initializer_list<Bytes> between,
           uint32_t dataField)
{
    Bytes chunks = stereo16();
    for (const Bytes &chunk : between)
        chunks = concat({chunks, chunk});
    // ds64 has to be the first chunk, since the sizes of the later ones may depend on it.
    return rf64File(kind, {ds64Chunk(ds64Data + 100, ds64Data, ds64Data / kBpf, table), chunks,
                           riffChunkSized("data", dataField, {})});
}

// The header is 44 bytes long: 12 for RIFF and WAVE, 24 for the format chunk and 8 for the data
// chunk's tag and size.
Bytes overflowedWave(uint32_t dataField) { return waveFile({stereo16(), riffChunkSized("data", dataField, {})}); }

// The probe test picks the wrapped WAVE by its index, 6, so a case added before it means changing
// that index too. Wrapping turns 5368709126 into 1073741830. The two cases stating 1000 data bytes
// differ by one byte of file length: at the longest RIFF size the stated 250 frames stand, and one
// byte more makes the data run to the file's end.
const LongCase kCases[] = {
    {"RF64 without a size table, data size from ds64", [] { return rf64("RF64", kLongData, {}, {}, kUnset); },
     kLongData, kLongFrames, 0},
    {"BW64 with a chunk sized by the ds64 table before the data",
     [] { return rf64("BW64", kLongData, {{"axml", 10}}, {riffChunkSized("axml", kUnset, Bytes(10, 'x'))}, kUnset); },
     kLongData, kLongFrames, 0},
    {"RF64 whose data chunk states its own 32-bit size",
     [] { return rf64("RF64", kLongData, {}, {}, 4000); }, kLongData, 1000, 0},
    {"RF64 cut short: only the frames the file holds",
     [] { return rf64("RF64", 8 * kGiB, {}, {}, kUnset); }, kLongData, kLongFrames, 0},
    {"Wave64 with a chunk padded to 8 bytes before the data",
     [] {
         return wave64File({wave64Chunk("fmt ", fmtBody(WaveFmt{})), wave64Chunk("levl", Bytes(13, 1)),
                            wave64Chunk("data", {}, kLongData)});
     },
     kLongData, kLongFrames, 0},
    {"Wave64 whose data size runs past the end", [] {
         return wave64File({wave64Chunk("fmt ", fmtBody(WaveFmt{})), wave64Chunk("data", {}, 8 * kGiB)});
     },
     kLongData, kLongFrames, 0},
    {"WAVE past 4 GiB, data size wrapped", [] { return overflowedWave(static_cast<uint32_t>(kLongData)); },
     kLongData, kLongFrames, kSfNoteDataToFileEnd},
    {"WAVE past 4 GiB, data size unset", [] { return overflowedWave(kUnset); }, kLongData, kLongFrames,
     kSfNoteDataToFileEnd},
    {"WAVE of the longest RIFF size, a chunk after the data", [] { return overflowedWave(1000); },
     kLongestRiff - 44, 250, 0},
    {"WAVE one byte longer than any RIFF size", [] { return overflowedWave(1000); }, kLongestRiff + 1 - 44,
     (kLongestRiff + 1 - 44) / kBpf, kSfNoteDataToFileEnd},
    {"short WAVE with its data size unset", [] { return overflowedWave(kUnset); }, 402, 100, kSfNoteDataToFileEnd},
};

// Sets ofs to the header's length, which is the offset detectFormat has to report for the first
// sample.
std::string writeLongFile(const LongCase &c, int64_t &ofs)
{
    const Bytes header = c.header();
    ofs = static_cast<int64_t>(header.size());
    const int64_t toneAt = ofs + kToneFrame * kBpf;
    // Writing a tone that does not fit would lengthen the file and change the very size under
    // test. Such cases get an empty write at ofs and stay silent.
    const bool toneFits = toneAt + kToneFrames * kBpf <= ofs + c.dataBytes;
    return writeSparseFile("long.bin", header, ofs + c.dataBytes, toneFits ? toneAt : ofs, toneFits ? tone() : Bytes{});
}

// sfprobe's output for the arguments.
std::string probe(const std::string &arguments)
{
    std::string text;
    // The shell splits the command, so callers quote paths themselves. If the pipe cannot be
    // opened the text stays empty, and the caller's searches in it fail.
    FILE *pipe = ::popen((std::string(SFPROBE) + " " + arguments).c_str(), "r");
    if (pipe == nullptr)
        return text;
    char buffer[4096];
    for (size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, got);
    ::pclose(pipe);
    return text;
}

} // namespace

TEST(LongFormats, HeadersGiveTheirLengthAndTheTonePast4GiB)
{
    // All containers must yield the same channels, frame size, rate and format; just the offset,
    // length and notes vary.
    for (const LongCase &c : kCases) {
        SCOPED_TRACE(c.why);
        int64_t ofs = 0;
        const std::string path = writeLongFile(c, ofs);
        SfRecord rec;
        rec.fd = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(rec.fd, 0);
        EXPECT_EQ(detectFormat(rec).outcome, SfRecognition::Recognised);
        EXPECT_EQ(rec.ofs, ofs);
        EXPECT_EQ(rec.len, c.len);
        EXPECT_EQ(rec.nch, 2);
        EXPECT_EQ(rec.bpf, kBpf);
        EXPECT_EQ(rec.sr, 44100);
        EXPECT_EQ(rec.fmt, kWave);
        EXPECT_EQ(rec.notes, c.notes);
        // Short cases end before the tone, and the RF64 stating 4000 bytes has a tone in the file
        // but outside its 1000 frames.
        if (c.len > kToneFrame + kToneFrames) {
            // Filled with -1, a value in neither the silence nor the tone, so a frame the reader
            // leaves untouched shows up.
            std::vector<float> got(kToneFrames + 2 * kAround, -1.0f);
            const auto start = static_cast<int>(kToneFrame - kAround);
            for (int channel : {0, 1}) {
                ASSERT_EQ(sfReadChannel(rec, got.data(), static_cast<int>(got.size()), start, channel),
                          static_cast<int>(got.size()));
                for (int k = 0; k < static_cast<int>(got.size()); ++k) {
                    const int inTone = k - kAround;
                    // Samples arrive as floats at their 16-bit scale, which a float holds exactly,
                    // so comparing for equality is sound. The silent frames on both sides catch a
                    // read that is off by a frame.
                    const float want = inTone >= 0 && inTone < kToneFrames ? toneSample(inTone, channel) : 0.0f;
                    ASSERT_EQ(got[static_cast<size_t>(k)], want) << "channel " << channel << " frame " << start + k;
                }
            }
        }
        ::close(rec.fd);
    }
}

// The probe a user runs says the same: the length, the tone and the note.
TEST(LongFormats, ProbeFindsTheToneAndShowsTheNote)
{
    const LongCase &wrapped = kCases[6];
    // Stops the test if the index above no longer names a case that carries the note.
    ASSERT_EQ(wrapped.notes, kSfNoteDataToFileEnd);
    int64_t ofs = 0;
    const std::string path = writeLongFile(wrapped, ofs);
    const std::string out = probe("'" + path + "' --channel 1 --frames " + std::to_string(kToneFrame) + ":" +
                                  std::to_string(kToneFrame + 2));
    EXPECT_NE(out.find("\"len\": " + std::to_string(kLongFrames)), std::string::npos) << out;
    EXPECT_NE(out.find(fileNoteTexts(kSfNoteDataToFileEnd).at(0)), std::string::npos) << out;
    // Channels count from 0, so channel 1 is the falling one and its first two samples are -3000
    // and -3001. They must follow directly after the closing brace of the file's description.
    EXPECT_NE(out.find("}\n-3000\n-3001\n"), std::string::npos) << out;
}
