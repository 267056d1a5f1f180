// What the header readers make of hand-built files, each row one quirk of
// one format, read through the program's detection order.
#include "FormatDetection.h"
#include "SoundFileTexts.h"
#include "SoundFixtures.h"

#include <gtest/gtest.h>

#include <bit>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <unistd.h>

namespace {

using namespace soundfile_text;

// Builds small WAVE, AU, AIFF and AIFF-C files in memory, writes them to disk and runs
// detectFormat on an open descriptor, comparing the outcome, the message and the record's fields
// with a table. The helpers at the top assemble chunks, and their exact sizes matter because the
// expected data offsets are sums of them. One test walks the whole table; two more check what a
// refused AU header leaves in the record and that big-endian floats come through the channel
// reader unchanged. The tests own the descriptor: they open it, put it in the record and close it
// themselves.
struct Fields {
    int32_t sr, ofs, len, nch, bps, bpf;
    uint32_t fmt;
};

// One row of the table. The file is a function rather than bytes, so it is built only when its row
// runs. Without fields the record is not checked at all, which suits rows that end without a
// usable layout. A null message means that detection must stay silent.
struct HeaderCase {
    const char *why;
    std::function<Bytes()> file;
    SfRecognition outcome;
    std::optional<Fields> fields; // checked when set
    const char *message;          // the one message expected, or null for none
};

Bytes zeros(size_t n) { return Bytes(n, 0); }

// A fmt chunk with plain PCM in a 16-byte body unless told otherwise. The rate stays at the
// WaveFmt default, which the rows expect to be 44100. The sub-format matters to the rows with tag
// 0xfffe and a 40-byte body, where it takes over the role of the tag: 1 is PCM and 3 is float.
WaveFmt wave(int channels, int bits, uint16_t tag = 1, int bodyBytes = 16, uint16_t subFormat = 1)
{
    WaveFmt f;
    f.tag = tag;
    f.channels = static_cast<int16_t>(channels);
    f.bits = static_cast<int16_t>(bits);
    f.bodyBytes = bodyBytes;
    f.subFormat = subFormat;
    return f;
}

// AIFF stores its rate as an 80-bit extended float, given here by the low byte of the exponent and
// the top 16 bits of the mantissa. The rate is mantissa × 2^(exponent - 14): 14 with 44100 is
// 44100 Hz, 11 with 64000 is 64000 / 8 = 8000 Hz, and 15 with 48000 is 96000 Hz. The last member
// is the SSND offset, 0 unless a row changes it.
AiffLayout aiff(int channels, uint32_t frames, int bits, uint8_t exponent = 14, uint16_t mantissa = 44100)
{
    return {static_cast<int16_t>(channels), frames, static_cast<int16_t>(bits), exponent, mantissa, 0};
}

// An empty marker list: 8 bytes of chunk header and a 2-byte count of 0, so it moves what follows
// by 10 bytes.
Bytes marker() { return concat({Bytes{'M', 'A', 'R', 'K'}, Bytes{0, 0, 0, 2}, Bytes{0, 0}}); }

// Chunks that AIFF writers put around COMM and SSND; the odd ones are padded.
Bytes comm(const AiffLayout &layout) { return formChunk("COMM", aiffCommBody(layout)); }
// The AIFF-C form of COMM adds the compression type to the plain one, and takes 32 bytes in the
// rows below.
Bytes aifcComm(const AiffLayout &layout, const char *compression)
{
    return formChunk("COMM", aifcCommBody(layout, compression));
}
// Samples start 16 bytes into this chunk: 8 bytes of chunk header, then the 4-byte offset and
// 4-byte block size that open an SSND body. With SSND first in the file they start at 12 + 16 =
// 28.
Bytes ssnd(size_t bytes) { return formChunk("SSND", ssndBody(zeros(bytes))); }
// The body has 13 bytes, so the chunk is 8 + 13 = 21 and one pad byte makes it 22. A reader that
// ignored the padding would look for the next chunk one byte early.
Bytes comt() { return formChunk("COMT", Bytes{0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 'a', 'b', 'c'}); } // 22 bytes
Bytes inst() { return formChunk("INST", zeros(20)); }                                          // 28 bytes
// Another odd body: 8 + 11 = 19, padded to 20.
Bytes id3() { return formChunk("ID3 ", zeros(11)); }                                           // 20 bytes
Bytes fver() { return formChunk("FVER", Bytes{0xa2, 0x80, 0x51, 0x40}); }                      // 12 bytes

// file cut to its first bytes.
Bytes cut(Bytes file, size_t bytes)
{
    // Sizes inside the file are left as they were, so the headers promise more than the file
    // holds. The length given must not exceed the file's, as resize would otherwise append zeros.
    file.resize(bytes);
    return file;
}

// Short names keep the rows readable. NotMine means that the reader does not claim the file and
// detection may go on to the next format; Refused means that the format was recognised but its
// contents cannot be used.
constexpr auto R = SfRecognition::Recognised;
constexpr auto N = SfRecognition::NotMine;
constexpr auto X = SfRecognition::Refused;
// The flags expected of WAVE and of big-endian files. SF_SWAP goes with the byte order and not
// with the container: the sowt row, AIFF-C with little-endian samples, expects SF_PCM alone.
constexpr uint32_t kWave = SF_PCM | SF_WAVE;
constexpr uint32_t kBig = SF_PCM | SF_SWAP;

// Offsets are sums of chunk sizes. A canonical WAVE has 12 + 24 + 8 = 44 header bytes, and a LIST
// of 26 bytes in between adds 34, giving 78. A plain AIFF has 12 + 26 + 16 = 54. Lengths count
// whole frames that are really in the file: a data size of 1000000 over 10 bytes of mono 16-bit
// samples gives 5. In the wrapping row, 0xfffffff8 + 8 is 0 in 32 bits, so a reader that added in
// 32 bits would return to the same chunk forever.
const HeaderCase kCases[] = {
    // WAVE
    {"canonical 44-byte header", [] { return canonicalWave(2, 16, 44100, zeros(400)); }, R,
     Fields{44100, 44, 100, 2, 2, 4, kWave}, nullptr},
    {"LIST between fmt and data",
     [] { return waveFile({fmtChunk(wave(2, 16)), riffChunk("LIST", zeros(26)), riffChunk("data", zeros(40))}); }, R,
     Fields{44100, 78, 10, 2, 2, 4, kWave}, nullptr},
    {"two chunks between fmt and data",
     [] {
         // Each extra chunk takes 8 + 4 = 12 bytes, so the data starts at 44 + 24 = 68, and 40
         // bytes of mono 16-bit samples are 20 frames.
         return waveFile({fmtChunk(wave(1, 16)), riffChunk("LIST", zeros(4)), riffChunk("fact", zeros(4)),
                          riffChunk("data", zeros(40))});
     },
     R, Fields{44100, 68, 20, 1, 2, 2, kWave}, nullptr},
    {"LIST before fmt",
     [] { return waveFile({riffChunk("LIST", zeros(10)), fmtChunk(wave(1, 16)), riffChunk("data", zeros(8))}); }, R,
     Fields{44100, 62, 4, 1, 2, 2, kWave}, nullptr},
    {"data before fmt is skipped on the way to fmt and not found after it",
     [] { return waveFile({riffChunk("data", zeros(8)), fmtChunk(wave(1, 16))}); }, N, std::nullopt, nullptr},
    {"odd chunk size used as stored",
     [] { return waveFile({fmtChunk(wave(1, 8)), riffChunk("LIST", zeros(5)), riffChunk("data", zeros(6))}); }, R,
     Fields{44100, 57, 6, 1, 1, 1, kWave}, nullptr},
    {"odd chunk padded to even, as most writers do",
     [] { return waveFile({fmtChunk(wave(1, 8)), riffChunk("LIST", zeros(5), true), riffChunk("data", zeros(6))}); },
     R, Fields{44100, 58, 6, 1, 1, 1, kWave}, nullptr},
    {"fmt of 18 bytes", [] { return waveFile({fmtChunk(wave(2, 16, 1, 18)), riffChunk("data", zeros(8))}); }, R,
     Fields{44100, 46, 2, 2, 2, 4, kWave}, nullptr},
    {"fmt of 40 bytes, extensible PCM of 24 bits",
     [] { return waveFile({fmtChunk(wave(2, 24, 0xfffe, 40)), riffChunk("data", zeros(12))}); }, R,
     Fields{44100, 68, 2, 2, 3, 6, kWave}, nullptr},
    {"extensible float sub-format", [] { return waveFile({fmtChunk(wave(1, 32, 0xfffe, 40, 3)), riffChunk("data", zeros(8))}); },
     R, Fields{44100, 68, 2, 1, 4, 4, kWave | SF_FLOAT}, nullptr},
    {"format tag 3, 32-bit float", [] { return waveFile({fmtChunk(wave(2, 32, 3)), riffChunk("data", zeros(16))}); }, R,
     Fields{44100, 44, 2, 2, 4, 8, kWave | SF_FLOAT}, nullptr},
    {"format tag 3, 64-bit float refused", [] { return waveFile({fmtChunk(wave(1, 64, 3)), riffChunk("data", zeros(16))}); },
     X, std::nullopt, kDoubleFloatNotSupported},
    {"12 bits in 2 bytes", [] { return waveFile({fmtChunk(wave(1, 12)), riffChunk("data", zeros(8))}); }, R,
     Fields{44100, 44, 4, 1, 2, 2, kWave}, nullptr},
    {"20 bits in 3 bytes", [] { return waveFile({fmtChunk(wave(2, 20)), riffChunk("data", zeros(12))}); }, R,
     Fields{44100, 44, 2, 2, 3, 6, kWave}, nullptr},
    {"8-bit WAVE stays offset binary", [] { return canonicalWave(1, 8, 8000, zeros(3)); }, R,
     Fields{8000, 44, 3, 1, 1, 1, kWave}, nullptr},
    {"64-bit integers refused", [] { return waveFile({fmtChunk(wave(1, 64)), riffChunk("data", zeros(8))}); }, X,
     std::nullopt, kDataFormatNotSupported},
    {"mu-law WAVE refused", [] { return waveFile({fmtChunk(wave(1, 8, 7)), riffChunk("data", zeros(8))}); }, X,
     std::nullopt, kWaveEncodingNotSupported},
    {"no channels", [] { return waveFile({fmtChunk(wave(0, 16)), riffChunk("data", zeros(8))}); }, X, std::nullopt,
     kBadFrameLayout},
    {"no sample bits", [] { return waveFile({fmtChunk(wave(2, 0)), riffChunk("data", zeros(8))}); }, X,
     std::nullopt, kBadFrameLayout},
    {"rate 0",
     [] {
         // The rate is set by hand because wave() has no parameter for it.
         WaveFmt f = wave(1, 16);
         f.rate = 0;
         return waveFile({fmtChunk(f), riffChunk("data", zeros(8))});
     },
     X, std::nullopt, kBadSamplingRate},
    {"no fmt chunk", [] { return waveFile({riffChunk("data", zeros(8))}); }, N, std::nullopt, nullptr},
    {"no data chunk", [] { return waveFile({fmtChunk(wave(1, 16)), riffChunk("LIST", zeros(8))}); }, N,
     std::nullopt, nullptr},
    {"chunk size steps past the end",
     [] { return waveFile({fmtChunk(wave(1, 16)), riffChunkSized("LIST", 1000, zeros(4)), riffChunk("data", zeros(8))}); },
     N, std::nullopt, nullptr},
    {"chunk size that wraps 32 bits back onto itself",
     [] { return waveFile({riffChunkSized("JUNK", 0xfffffff8u, zeros(4)), fmtChunk(wave(1, 16))}); }, N,
     std::nullopt, nullptr},
    {"data size beyond the file: only the frames held",
     [] { return waveFile({fmtChunk(wave(1, 16)), riffChunkSized("data", 1000000, zeros(10))}); }, R,
     Fields{44100, 44, 5, 1, 2, 2, kWave}, nullptr},
    // AU
    {"AU 16-bit stereo", [] { return auFile(3, 22050, 2, 400, 24, zeros(400)); }, R,
     Fields{22050, 24, 100, 2, 2, 4, kBig}, nullptr},
    {"AU data size unknown: length from the file size", [] { return auFile(5, 8000, 1, 0xffffffffu, 32, zeros(40)); },
     R, Fields{8000, 32, 10, 1, 4, 4, kBig}, nullptr},
    {"AU 8-bit is signed", [] { return auFile(2, 8000, 1, 4, 28, zeros(4)); }, R,
     Fields{8000, 28, 4, 1, 1, 1, kBig | SF_SIGNED8}, nullptr},
    {"AU 24-bit", [] { return auFile(4, 48000, 2, 12, 24, zeros(12)); }, R, Fields{48000, 24, 2, 2, 3, 6, kBig},
     nullptr},
    {"AU mu-law not supported", [] { return auFile(1, 8000, 1, 8, 28, zeros(8)); }, N, std::nullopt,
     kAuEncodingNotSupported},
    {"AU float not supported", [] { return auFile(6, 8000, 1, 8, 28, zeros(8)); }, N, std::nullopt,
     kAuEncodingNotSupported},
    {"AU encoding 0 unknown", [] { return auFile(0, 8000, 1, 8, 24, zeros(8)); }, N, std::nullopt,
     kAuEncodingUnknown},
    {"AU encoding 8 unknown", [] { return auFile(8, 8000, 1, 8, 24, zeros(8)); }, N, std::nullopt,
     kAuEncodingUnknown},
    {"AU without channels", [] { return auFile(3, 8000, 0, 8, 24, zeros(8)); }, X, std::nullopt, kBadFrameLayout},
    {"AU channel count beyond any frame", [] { return auFile(3, 8000, 0x80000000u, 8, 24, zeros(8)); }, X,
     std::nullopt, kBadFrameLayout},
    {"AU data offset past the end: no frames", [] { return auFile(3, 8000, 1, 8, 4000, {}); }, R,
     Fields{8000, 4000, 0, 1, 2, 2, kBig}, nullptr},
    // AIFF
    {"AIFF 44100 Hz", [] { return aiffFile(aiff(2, 10, 16), zeros(40)); }, R, Fields{44100, 54, 10, 2, 2, 4, kBig},
     nullptr},
    {"AIFF 8000 Hz", [] { return aiffFile(aiff(1, 4, 16, 11, 64000), zeros(8)); }, R,
     Fields{8000, 54, 4, 1, 2, 2, kBig}, nullptr},
    {"AIFF 11025 Hz", [] { return aiffFile(aiff(1, 4, 16, 12, 44100), zeros(8)); }, R,
     Fields{11025, 54, 4, 1, 2, 2, kBig}, nullptr},
    {"AIFF 22050 Hz", [] { return aiffFile(aiff(1, 4, 16, 13, 44100), zeros(8)); }, R,
     Fields{22050, 54, 4, 1, 2, 2, kBig}, nullptr},
    {"AIFF 48000 Hz", [] { return aiffFile(aiff(1, 4, 16, 14, 48000), zeros(8)); }, R,
     Fields{48000, 54, 4, 1, 2, 2, kBig}, nullptr},
    {"AIFF 96000 Hz", [] { return aiffFile(aiff(1, 4, 16, 15, 48000), zeros(8)); }, R,
     Fields{96000, 54, 4, 1, 2, 2, kBig}, nullptr},
    {"AIFF 8-bit is signed", [] { return aiffFile(aiff(1, 4, 8), zeros(4)); }, R,
     Fields{44100, 54, 4, 1, 1, 1, kBig | SF_SIGNED8}, nullptr},
    {"AIFF 12 bits in 2 bytes", [] { return aiffFile(aiff(1, 4, 12), zeros(8)); }, R,
     Fields{44100, 54, 4, 1, 2, 2, kBig}, nullptr},
    {"AIFF 24 bits", [] { return aiffFile(aiff(2, 2, 24), zeros(12)); }, R, Fields{44100, 54, 2, 2, 3, 6, kBig},
     nullptr},
    {"AIFF 32 bits", [] { return aiffFile(aiff(1, 2, 32), zeros(8)); }, R, Fields{44100, 54, 2, 1, 4, 4, kBig},
     nullptr},
    {"AIFF more than 32 bits", [] { return aiffFile(aiff(1, 2, 33), zeros(10)); }, N, std::nullopt, nullptr},
    {"AIFF SSND offset skips bytes",
     [] {
         // The offset counts from the end of the 8 bytes that open the SSND body, so the samples
         // start at 54 + 4 = 58. The 4 bytes there are two mono 16-bit frames.
         AiffLayout s = aiff(1, 2, 16);
         s.ssndOffset = 4;
         return aiffFile(s, zeros(4));
     },
     R, Fields{44100, 58, 2, 1, 2, 2, kBig}, nullptr},
    {"AIFF frame count beyond the file", [] { return aiffFile(aiff(1, 1000, 16), zeros(8)); }, R,
     Fields{44100, 54, 4, 1, 2, 2, kBig}, nullptr},
    {"AIFF with a marker chunk before COMM", [] { return aiffFile(aiff(1, 4, 16), zeros(8), marker()); }, R,
     Fields{44100, 64, 4, 1, 2, 2, kBig}, nullptr},
    // AIFF and AIFF-C in any chunk layout
    {"AIFF SSND before COMM", [] { return formFile("AIFF", {ssnd(8), comm(aiff(1, 4, 16))}); }, R,
     Fields{44100, 28, 4, 1, 2, 2, kBig}, nullptr},
    {"AIFF COMT, MARK, INST and ID3 between COMM and SSND",
     [] { return formFile("AIFF", {comm(aiff(1, 4, 16)), comt(), marker(), inst(), id3(), ssnd(8)}); }, R,
     Fields{44100, 134, 4, 1, 2, 2, kBig}, nullptr},
    {"AIFF SSND cut short: whole frames only",
     [] { return cut(formFile("AIFF", {comt(), comm(aiff(2, 100, 16)), ssnd(400)}), 76 + 37); }, R,
     Fields{44100, 76, 9, 2, 2, 4, kBig}, nullptr},
    {"AIFF COMM cut short", [] { return cut(formFile("AIFF", {ssnd(8), comm(aiff(1, 4, 16))}), 50); }, N,
     std::nullopt, nullptr},
    {"AIFF without SSND", [] { return formFile("AIFF", {comt(), comm(aiff(1, 4, 16))}); }, N, std::nullopt, nullptr},
    {"AIFF chunk size beyond the file hides the rest",
     [] { return formFile("AIFF", {Bytes{'C', 'O', 'M', 'T', 0, 0, 0x10, 0}, comm(aiff(1, 4, 16)), ssnd(8)}); }, N,
     std::nullopt, nullptr},
    {"AIFF-C NONE after FVER", [] { return formFile("AIFC", {fver(), aifcComm(aiff(2, 2, 24), "NONE"), ssnd(12)}); },
     R, Fields{44100, 72, 2, 2, 3, 6, kBig}, nullptr},
    {"AIFF-C sowt is little-endian",
     [] { return formFile("AIFC", {fver(), aifcComm(aiff(2, 3, 16), "sowt"), ssnd(12)}); }, R,
     Fields{44100, 72, 3, 2, 2, 4, SF_PCM}, nullptr},
    {"AIFF-C fl32 is big-endian float",
     [] { return formFile("AIFC", {fver(), aifcComm(aiff(1, 2, 32), "fl32"), ssnd(8)}); }, R,
     Fields{44100, 72, 2, 1, 4, 4, kBig | SF_FLOAT}, nullptr},
    {"AIFF-C fl32 of 16 bits", [] { return formFile("AIFC", {fver(), aifcComm(aiff(1, 2, 16), "fl32"), ssnd(8)}); },
     X, std::nullopt, kBadFrameLayout},
    {"AIFF-C without channels", [] { return formFile("AIFC", {fver(), aifcComm(aiff(0, 2, 16), "NONE"), ssnd(8)}); },
     X, std::nullopt, kBadFrameLayout},
    {"AIFF without channels", [] { return aiffFile(aiff(0, 4, 16), zeros(8)); }, X, std::nullopt, kBadFrameLayout},
    {"AIFF rate beyond 32 bits", [] { return aiffFile(aiff(1, 4, 16, 127, 44100), zeros(8)); }, X, std::nullopt,
     kBadSamplingRate},
    {"AIFF rate below 1 Hz", [] { return aiffFile(aiff(1, 4, 16, 0, 1000), zeros(8)); }, X, std::nullopt,
     kBadSamplingRate},
    // Neither
    {"text file", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; }, N, std::nullopt, nullptr},
    {"empty file", [] { return Bytes{}; }, N, std::nullopt, nullptr},
};

// Rows are independent: each has its own file and its own record. A failed EXPECT lets the rest of
// the table run, while a failed ASSERT ends the test at that row.
TEST(HeaderReaders, EachQuirkGivesItsRecordOrRefusal)
{
    int n = 0;
    for (const HeaderCase &row : kCases) {
        SCOPED_TRACE(row.why);
        // The numbered names keep the files apart and have no extension, so recognition has to
        // come from the bytes.
        const std::string path = writeTempFile("case" + std::to_string(n++), row.file());
        SfRecord rec;
        // detectFormat works on a descriptor that is already open and does not take it over, so it
        // is closed here whatever the outcome. The record's fields stay readable after that.
        rec.fd = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(rec.fd, 0);
        const SfDetection detection = detectFormat(rec);
        ::close(rec.fd);

        EXPECT_EQ(detection.outcome, row.outcome);
        if (row.message != nullptr) {
            // Must be an ASSERT, because the next line reads the first element.
            ASSERT_EQ(detection.messages.size(), 1u);
            // Compares the text, not the pointers, of the two C strings.
            EXPECT_STREQ(detection.messages[0], row.message);
        } else {
            EXPECT_TRUE(detection.messages.empty());
        }
        // Rows with fields are those that expect recognition. All seven are compared, so a reader
        // that gets the length right from a wrong frame size is still caught.
        if (row.fields) {
            const Fields &f = *row.fields;
            EXPECT_EQ(rec.sr, f.sr);
            EXPECT_EQ(rec.ofs, f.ofs);
            EXPECT_EQ(rec.len, f.len);
            EXPECT_EQ(rec.nch, f.nch);
            EXPECT_EQ(rec.bps, f.bps);
            EXPECT_EQ(rec.bpf, f.bpf);
            EXPECT_EQ(rec.fmt, f.fmt);
        }
    }
}

// A refused AU encoding leaves the header's rate, offset and channels for
// the raw-format dialog and lets the AIFF reader try next.
TEST(HeaderReaders, RefusedAuEncodingLeavesItsHeaderFields)
{
    const std::string path = writeTempFile("mulaw.au", auFile(1, 8000, 3, 8, 28, zeros(8)));
    SfRecord rec;
    // Set beforehand to show that the refused header does not touch the sample size. fmt,
    // likewise, must still be 0 after detection, while rate, offset and channels are taken from
    // the header.
    rec.bps = 2;
    rec.fd = ::open(path.c_str(), O_RDONLY);
    const SfDetection detection = detectFormat(rec);
    ::close(rec.fd);
    // The outcome is NotMine and not Refused, which is what leaves the way open for another reader
    // and then for the raw dialog.
    EXPECT_EQ(detection.outcome, SfRecognition::NotMine);
    EXPECT_EQ(rec.sr, 8000);
    EXPECT_EQ(rec.ofs, 28);
    EXPECT_EQ(rec.nch, 3);
    EXPECT_EQ(rec.bps, 2);
    EXPECT_EQ(rec.fmt, 0u);
}

// fl32 samples reach the channel reader as the floats they are, scaled
// like every float file by 2^31.
TEST(HeaderReaders, AifcFloatSamplesReadExactly)
{
    // The values cover both signs, one beyond 16-bit resolution and negative zero. Multiplying by
    // 2^31 changes only a float's exponent, so the results are exact and can be compared without a
    // tolerance: 0.5 becomes 1073741824.
    const float stored[] = {0.5f, -1.0f, 0.25f, 1.5e-5f, -0.0f};
    Bytes data;
    // Stores the bit pattern of each float with the high byte first, as fl32 requires. Converting
    // the value to an integer instead would lose the fraction.
    for (float value : stored)
        putBe32(data, std::bit_cast<uint32_t>(value));
    // The frame count in COMM comes from the array, so adding a value above keeps header and data
    // in step. The SSND chunk is built directly because ssnd() can hold nothing but zeros.
    const std::string path = writeTempFile(
        "fl32.aifc", formFile("AIFC", {fver(), aifcComm(aiff(1, std::size(stored), 32), "fl32"),
                                      formChunk("SSND", ssndBody(data))}));
    SfRecord rec;
    rec.fd = ::open(path.c_str(), O_RDONLY);
    // Detection must succeed first, since it fills in the offset, frame size and float flag that
    // the channel reader relies on. The descriptor stays open until the samples have been read.
    ASSERT_EQ(detectFormat(rec).outcome, SfRecognition::Recognised);
    float got[std::size(stored)] = {};
    // Asks for all five frames of channel 0 from frame 0. The return value is the number of frames
    // delivered, so a short read shows up here and not just as zeros in the comparison.
    EXPECT_EQ(sfReadChannel(rec, got, static_cast<int>(std::size(got)), 0, 0), static_cast<int>(std::size(got)));
    ::close(rec.fd);
    // The index goes into the failure text, so a fault that affects a single value, such as the
    // negative or the very small one, can be told from a wrong scale or byte order.
    for (size_t k = 0; k < std::size(stored); ++k)
        EXPECT_EQ(got[k], stored[k] * 2147483648.0f) << "sample " << k;
}

} // namespace
