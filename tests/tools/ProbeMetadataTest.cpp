// sfprobe's JSON line ends with what the file carries besides its samples.
#include "MetadataFixtures.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

namespace {

// One file carries bext, iXML, INFO, GUANO and cue data at once, and the end of the line is
// compared as exact text, so the order of the keys and the escaping count as well as the values.
TEST(ProbeMetadata, TheRecordLineEndsWithEveryKindTheFileCarries)
{
    WaveFmt fmt;
    fmt.channels = 1;
    fmt.rate = 48000;
    // The time reference counts samples since midnight: 48000 * 19803 + 24000 = 950568000, which
    // at 48 kHz is 19803.5 s or 05:30:03.500. The eight data bytes make four frames of one 16-bit
    // channel. The cues follow the data chunk, so they are found only by reading on past the
    // samples.
    const std::string path = writeTempFile(
        "carries.wav",
        waveFile({fmtChunk(fmt), riffChunk("bext", bextBody("Dawn \"chorus\"", 48000ull * 19803 + 24000)),
                  riffChunk("iXML", text("<BWFXML><PROJECT>Fen</PROJECT><TAKE>2</TAKE></BWFXML>")),
                  riffChunk("LIST",
                            listBody("INFO", {riffChunk("INAM", text("Dawn")), riffChunk("ISFT", text("Orux"))})),
                  riffChunk("guan", text("GUANO|Version: 1.0\nLoc Position: 52.1 4.3\n")),
                  riffChunk("data", Bytes(8, 0)), labelledCues({{1, "Start"}, {3, "Gap 10 frames"}})}));
    const ToolRun run = runTool(SFPROBE, "'" + path + "'");
    EXPECT_EQ(run.status, 0);
    // The descriptor's number is the system's choice.
    const size_t rate = run.out.find(", \"sr\": ");
    // Has to stop the test when the key is absent, because substr would throw on npos.
    ASSERT_NE(rate, std::string::npos) << run.out;
    const std::string record = ", \"sr\": 48000, \"ofs\": 801, \"len\": 4, \"nch\": 1, \"bps\": 2, \"bpf\": 2, "
                               "\"fmt\": 3, \"recognised\": true, \"messages\": [], \"notes\": []";
    // Compares up to the closing newline, so anything printed after the metadata fails too. The
    // cues were given as frames 1 and 3 and are expected under the ids 1 and 2.
    EXPECT_EQ(run.out.substr(rate),
              record + ", \"metadata\": {"
                       "\"bext\": {\"description\": \"Dawn \\\"chorus\\\"\", \"originator\": \"Orux Recorder\", "
                       "\"originator_reference\": \"REF-7\", \"origination_date\": \"2024-05-01\", "
                       "\"origination_time\": \"05:30:00\", \"time_reference\": 950568000, "
                       "\"time_of_day\": \"05:30:03.500\"}, "
                       "\"ixml\": {\"PROJECT\": \"Fen\", \"TAKE\": \"2\"}, "
                       "\"info\": {\"INAM\": \"Dawn\", \"ISFT\": \"Orux\"}, "
                       "\"guano\": {\"GUANO|Version\": \"1.0\", \"Loc Position\": \"52.1 4.3\"}, "
                       "\"cues\": [{\"id\": 1, \"frame\": 1, \"label\": \"Start\", \"note\": \"\"}, "
                       "{\"id\": 2, \"frame\": 3, \"label\": \"Gap 10 frames\", \"note\": \"\"}]}}\n");
}

} // namespace
