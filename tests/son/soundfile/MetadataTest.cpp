// What the chunk walk finds in WAVE, RF64 and BW64 files: each metadata
// chunk kind whole, unterminated, with a size past the file's end and cut
// short, the data of a 64-bit file stepped over, and the information text.
#include "MetadataFixtures.h"
#include "MetadataInfoText.h"
#include "WaveMetadata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

// GoogleTest calls this to show a mismatch as text. It finds the function through the namespace of
// FileMetadata, so it must stay outside the unnamed namespace below. The rate of 48000 affects
// just the times printed, not the comparison.
void PrintTo(const FileMetadata &metadata, std::ostream *out) { *out << metadataInfoText(metadata, 48000); }

namespace {

// cut must not exceed the size of b, because the subtraction is unsigned and would wrap to a huge
// length.
Bytes withoutTail(Bytes b, size_t cut)
{
    b.resize(b.size() - cut);
    return b;
}

// Runs the chunk walk over bytes in memory, with the vector standing in for the file.
FileMetadata readBytes(const Bytes &file)
{
    const MetadataReadAt readAt = [&file](int64_t offset, unsigned char *into, size_t size) {
        // A read succeeds in full or not at all, so a request reaching past the end copies
        // nothing. The sign is tested first, since the cast would turn a negative offset into a
        // huge one.
        if (offset < 0 || uint64_t(offset) + size > file.size())
            return false;
        std::memcpy(into, file.data() + offset, size);
        return true;
    };
    return readWaveMetadata(readAt, int64_t(file.size()));
}

// A mono 16-bit file: fmt, an odd-sized data chunk without its pad byte (as
// some writers leave it), then the chunk under test, last in the file.
Bytes waveWith(const Bytes &chunk)
{
    WaveFmt fmt;
    fmt.channels = 1;
    fmt.bits = 8;
    // The 7 data bytes end at offset 51, and the chunk under test starts right there. A walk that
    // always skipped a pad byte after an odd size would begin one byte late and miss the tag.
    return waveFile({fmtChunk(fmt), riffChunk("data", Bytes(7, 0x80)), chunk});
}

// Fills the 256-byte description field to its last byte, leaving no NUL. The parser has to stop at
// the field's width or it would run into the originator.
const std::string kLongDescription(256, 'd');
// Mixes both line endings and adds a line without a colon, which must be dropped. The last value
// ends in a byte that is not valid UTF-8.
const std::string kGuano = "GUANO|Version: 1.0\nTimestamp: 2024-05-01T05:30:00+02:00\r\nLoc Position: 52.1 4.3\n"
                           "Make: Wildlife Acoustics\nno colon here\nSpecies Manual ID: Myotis caf\xE9\n";

// One chunk and the complete metadata expected from a file that holds it. Kinds not named in
// expected must come out empty, because the whole structure is compared.
struct ChunkCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char *name;
    Bytes chunk;
    FileMetadata expected;
};

class MetadataChunkTest : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(MetadataChunkTest, FindsWhatTheChunkHolds)
{
    EXPECT_EQ(readBytes(waveWith(GetParam().chunk)), GetParam().expected);
}

// The time reference has a 1 in each 32-bit half, so losing or swapping a half in the parser is
// not hidden by zeros.
const BextInfo kBext{"Dawn chorus", "Orux Recorder", "REF-7", "2024-05-01", "05:30:00", 0x100000001ull};
const std::vector<MetaField> kIxml{{"PROJECT", "Fen"}, {"SCENE", "3"}, {"TAKE", "2"}, {"NOTE", "wind & rain <far>"}};
// Lines split at the first colon, which keeps the colons inside the timestamp. The invalid byte
// turns into the three UTF-8 bytes of the replacement character.
const std::vector<MetaField> kGuanoFields{{"GUANO|Version", "1.0"},
                                          {"Timestamp", "2024-05-01T05:30:00+02:00"},
                                          {"Loc Position", "52.1 4.3"},
                                          {"Make", "Wildlife Acoustics"},
                                          {"Species Manual ID", "Myotis caf\xEF\xBF\xBD"}};
// TAKE_TYPE must not be taken for TAKE, and the empty NOTE must not hide the filled one after it.
// The entities cover the named, decimal and hexadecimal forms.
const Bytes kIxmlText = text("<?xml version=\"1.0\"?><BWFXML><PROJECT>Fen</PROJECT><SCENE>3</SCENE>"
                             "<TAKE_TYPE>DEFAULT</TAKE_TYPE><TAKE>2</TAKE><NOTE/>"
                             "<NOTE>wind &amp; rain &#60;far&#x3E;</NOTE></BWFXML>");
// Values come with and without a closing NUL, and the odd-sized ones are padded so that the next
// entry starts on an even offset. The line break in ICMT is expected back as a space.
const Bytes kInfoEntries =
    concat({riffChunk("INAM", Bytes{'D', 'a', 'w', 'n', 0}, true), riffChunk("IART", text("Ann"), true),
            riffChunk("ICMT", text("line one\nline two"), true), riffChunk("ICRD", text("2024")),
            riffChunk("ISFT", text("Orux"))});
const std::vector<MetaField> kInfo{{"INAM", "Dawn"}, {"IART", "Ann"}, {"ICMT", "line one line two"},
                                   {"ICRD", "2024"}, {"ISFT", "Orux"}};
// The labels are neither in id order nor grouped by cue, so they can be matched to their points by
// id alone.
const Bytes kLabels =
    concat({cueText("labl", 2, "Gap 10 frames"), cueText("note", 1, "owl"), cueText("labl", 1, "Start")});

// Cut values keep what is left, while cut structures are dropped. In bext_size_past_end 264 bytes
// remain: 256 of description and 8 of originator, giving "Orux Rec". In bext_cut_short 335 remain,
// 3 short of the end of the time, giving "05:30"; the time reference is absent and stays 0. In
// cue_count_past_body 51 bytes hold the count and 47 bytes of points, so one whole 24-byte point
// survives although 1000 are stated.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MetadataChunkTest,
    ::testing::Values(
        ChunkCase{"bext", riffChunk("bext", bextBody("Dawn chorus", 0x100000001ull)), {.bext = kBext}},
        ChunkCase{"bext_unterminated",
                  riffChunk("bext", bextBody(kLongDescription, 0)),
                  {.bext = BextInfo{kLongDescription, "Orux Recorder", "REF-7", "2024-05-01", "05:30:00", 0}}},
        ChunkCase{"bext_size_past_end",
                  riffChunkSized("bext", 100000, withoutTail(bextBody("Dawn chorus", 5), 338)),
                  {.bext = BextInfo{"Dawn chorus", "Orux Rec", "", "", "", 0}}},
        ChunkCase{"bext_cut_short",
                  riffChunk("bext", withoutTail(bextBody("Dawn chorus", 5), 267)),
                  {.bext = BextInfo{"Dawn chorus", "Orux Recorder", "REF-7", "2024-05-01", "05:30", 0}}},
        ChunkCase{"ixml", riffChunk("iXML", kIxmlText, true), {.ixml = kIxml}},
        ChunkCase{"ixml_unterminated",
                  riffChunk("iXML", text("<BWFXML><PROJECT>Fen</PROJECT><NOTE>wind")),
                  {.ixml = {{"PROJECT", "Fen"}, {"NOTE", "wind"}}}},
        ChunkCase{"ixml_size_past_end", riffChunkSized("iXML", 0xFFFFFF00u, kIxmlText), {.ixml = kIxml}},
        ChunkCase{"ixml_cut_short",
                  riffChunk("iXML", text("<BWFXML><PROJECT>Fen</PROJECT><SCE")),
                  {.ixml = {{"PROJECT", "Fen"}}}},
        ChunkCase{"info", riffChunk("LIST", listBody("INFO", {kInfoEntries})), {.info = kInfo}},
        ChunkCase{"info_unterminated",
                  riffChunk("LIST", listBody("INFO", {riffChunk("INAM", text("Dusk"))})),
                  {.info = {{"INAM", "Dusk"}}}},
        ChunkCase{"info_size_past_end",
                  riffChunkSized("LIST", 5000, listBody("INFO", {riffChunkSized("INAM", 4000, text("Dus"))})),
                  {.info = {{"INAM", "Dus"}}}},
        ChunkCase{"info_cut_short",
                  riffChunk("LIST", listBody("INFO", {riffChunk("IART", text("Ann"), true), text("INAM\x09")})),
                  {.info = {{"IART", "Ann"}}}},
        ChunkCase{"guan", riffChunk("guan", text(kGuano)), {.guano = kGuanoFields}},
        ChunkCase{"guan_nul_padded", riffChunk("guan", concat({text(kGuano), Bytes(9, 0)})), {.guano = kGuanoFields}},
        ChunkCase{"guan_size_past_end",
                  riffChunkSized("guan", 70000, text("Timestamp: 2024-05-01\nMake: Wil")),
                  {.guano = {{"Timestamp", "2024-05-01"}, {"Make", "Wil"}}}},
        ChunkCase{"guan_cut_short", riffChunk("guan", text("Model: SM4\nLoc")), {.guano = {{"Model", "SM4"}}}},
        // Labels before and after the points they name, in the recorder's layout.
        ChunkCase{"cue",
                  concat({riffChunk("LIST", listBody("adtl", {kLabels})),
                          riffChunk("cue ", cueBody(2, {{1, 0}, {2, 4000000000u}}))}),
                  {.cues = {{1, 0, "Start", "owl"}, {2, 4000000000ll, "Gap 10 frames", ""}}}},
        ChunkCase{"cue_unterminated_label",
                  concat({riffChunk("cue ", cueBody(1, {{5, 12}})),
                          riffChunk("LIST", listBody("adtl", {riffChunk("labl", concat({Bytes{5, 0, 0, 0},
                                                                                         text("Ow")}))}))}),
                  {.cues = {{5, 12, "Ow", ""}}}},
        ChunkCase{"cue_size_past_end",
                  riffChunkSized("cue ", 4 + 24 * 3, cueBody(3, {{1, 10}, {2, 20}})),
                  {.cues = {{1, 10, "", ""}, {2, 20, "", ""}}}},
        ChunkCase{"cue_count_past_body",
                  riffChunk("cue ", withoutTail(cueBody(1000, {{1, 10}, {2, 20}}), 1)),
                  {.cues = {{1, 10, "", ""}}}}),
    [](const ::testing::TestParamInfo<ChunkCase> &info) { return std::string(info.param.name); });

TEST(MetadataWalk, IgnoresFilesThatAreNotWave)
{
    Bytes notWave = waveWith(riffChunk("guan", text("Make: X\n")));
    // Replaces just the form type at offset 8. The guan chunk stays intact, so nothing but that
    // type can make the walk refuse the file.
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    EXPECT_TRUE(readBytes(notWave).empty());
    // Three bytes are too few even for the RIFF tag.
    EXPECT_TRUE(readBytes(Bytes{'R', 'I', 'F'}).empty());
}

// A 64-bit file of 5 GiB whose data is a hole: reads of the metadata after
// the data come back from past 4 GiB, and nothing of the data is read.
TEST(MetadataWalk, StepsOverTheDataOfRf64AndBw64)
{
    constexpr uint64_t kDataBytes = (uint64_t{5} << 30) + 1; // odd: a pad byte follows
    for (const char *kind : {"RF64", "BW64"}) {
        SCOPED_TRACE(kind);
        Bytes ds64;
        putLe32(ds64, 0xFFFFFFFFu); // RIFF size, low and high: not used here
        putLe32(ds64, 0);
        // The low half is 1073741825 and the high half 1. A walk using the low half alone would
        // land inside the hole, where reads fail.
        putLe32(ds64, static_cast<uint32_t>(kDataBytes));
        putLe32(ds64, static_cast<uint32_t>(kDataBytes >> 32));
        // The zeros stand for the sample count and an empty size table, which bring the body to 28
        // bytes.
        ds64.resize(28, 0);
        // The data chunk is last and has no body, so head ends where the hole begins.
        Bytes head = waveFile({riffChunk("ds64", ds64), fmtChunk({}), riffChunkSized("data", 0xFFFFFFFFu, {})});
        // waveFile writes the tag RIFF; the 64-bit kinds differ from it in these first four bytes.
        std::memcpy(head.data(), kind, 4);
        const Bytes tail = concat({Bytes{0}, riffChunk("guan", text("Make: Orux\n"))});
        const uint64_t tailAt = head.size() + kDataBytes;
        const auto fileBytes = static_cast<int64_t>(tailAt + tail.size());
        // Serves reads that lie wholly in the head or wholly in the tail. Anything touching the
        // hole fails, so a walk that read data could not go on to find the guan chunk.
        const MetadataReadAt readAt = [&](int64_t offset, unsigned char *into, size_t size) {
            const auto at = uint64_t(offset);
            if (at + size <= head.size())
                std::memcpy(into, head.data() + at, size);
            else if (at >= tailAt && at + size <= tailAt + tail.size())
                std::memcpy(into, tail.data() + (at - tailAt), size);
            else
                return false;
            return true;
        };
        EXPECT_EQ(readWaveMetadata(readAt, fileBytes).guano, (std::vector<MetaField>{{"Make", "Orux"}}));
    }
}

TEST(MetadataInfoText, ListsEveryKindAfterAnEmptyLine)
{
    // The time reference is 19803 seconds and a half at 48000 Hz: 5 hours, 30 minutes, 3 seconds
    // and 500 milliseconds. The cue chunks come after the data, so the walk has to go on past it.
    const Bytes file = waveFile({fmtChunk({}), riffChunk("bext", bextBody("Dawn chorus", 48000ull * 19803 + 24000)),
                                 riffChunk("iXML", kIxmlText), riffChunk("LIST", listBody("INFO", {kInfoEntries})),
                                 riffChunk("guan", text("Make: Orux\n")), riffChunk("data", Bytes(8, 0)),
                                 riffChunk("cue ", cueBody(1, {{1, 96000}})),
                                 riffChunk("LIST", listBody("adtl", {cueText("labl", 1, "Gap 10 frames")}))});
    // The rate is the one passed in, not the one in the format chunk: cue frame 96000 at 48000 Hz
    // gives 2s. ISFT has no friendlier label and is shown under its own tag.
    EXPECT_EQ(metadataInfoText(readBytes(file), 48000),
              "\n\nBroadcast wave\nDescription:\tDawn chorus\nOriginator:\tOrux Recorder\nReference:\tREF-7"
              "\nOrigination:\t2024-05-01 05:30:00\nTime reference:\t950568000 (05:30:03.500)"
              "\n\niXML\nProject:\tFen\nScene:\t3\nTake:\t2\nNote:\twind & rain <far>"
              "\n\nInfo\nTitle:\tDawn\nArtist:\tAnn\nComment:\tline one line two\nDate:\t2024\nISFT:\tOrux"
              "\n\nGUANO\nMake:\tOrux"
              "\n\nCues\nCue 1:\t96000 (2s)\tGap 10 frames");
}

TEST(MetadataInfoText, TimeOfDayIsTruncatedToTheMillisecond)
{
    // The last sample of the day is 0.99998 of a second in. Rounding would carry it to
    // 24:00:00.000.
    EXPECT_EQ(timeOfDayText(44100ull * 86399 + 44099, 44100), "23:59:59.999");
    // 4294967296 seconds make 1193046 hours and 1696 seconds, which is 28:16. Hours run on without
    // wrapping at 24, and the product needs 64 bits.
    EXPECT_EQ(timeOfDayText(0x100000000ull * 48000, 48000), "1193046:28:16.000");
    // A rate of 0 gives empty text, as there is nothing to divide by.
    EXPECT_EQ(timeOfDayText(1, 0), "");
}

} // namespace
