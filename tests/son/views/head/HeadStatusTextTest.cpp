// The head window's texts: status, information box and play position.
#include "HeadStatusText.h"

#include "SfRecord.h"
#include "resources/son/FileNoteTexts.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

SfRecord twoSeconds()
{
    SfRecord record;
    std::strcpy(record.name, "/home/ann/Birds/robin_song_2014.wav");
    record.sr = 44100;
    record.len = 88200;
    record.nch = 2;
    record.bps = 2;
    // Bytes per frame must equal channels times bytes per sample: 2 x 2 = 4.
    record.bpf = 4;
    record.fmt = SF_PCM | SF_WAVE;
    return record;
}

HeadState halfToOneAndAHalf()
{
    HeadState state;
    // At 44100 frames per second, 22050 is 0.5 s and 66150 is 1.5 s, giving a length of 1 s.
    state.start = 22050;
    state.end = 66150;
    state.chan = 1;
    // Window pixels include the plot's left inset of 22, so the status text shows them as 100 and
    // 300.
    state.edges = {122, 322};
    return state;
}

TEST(HeadStatusText, NamePixelsAndPreciseTimes)
{
    // The status line shortens the path to its last folder and the file name, while the
    // information box keeps it whole.
    EXPECT_EQ(headStatusText(twoSeconds(), halfToOneAndAHalf()),
              "/...Birds/robin_song_2014.wav\r\nChan: 1\tTotal:  2.000s\r\n"
              "Start:\t[0100] 0.500s\r\nEnd:\t[0300] 1.500s\r\nLength:\t[0200] 1.000s");
}

TEST(HeadStatusText, InformationBox)
{
    const std::string file = "Filename: /home/ann/Birds/robin_song_2014.wav\nFmt:\tWAVE\nSr:\t44100\nNch:\t2\n"
                             "Bps:\t2\nLen:\t2s\n\nStart:\t0.5s\nEnd:\t1.5s\nChan:\t1\n\ndTime:\t";
    // The time per pixel is the file's length over the plot width: 2 s / 200 = 0.01 s.
    EXPECT_EQ(headInfoText(twoSeconds(), halfToOneAndAHalf(), 200), file + "0.01s");
    // A hidden plot has no pixel time; a zero rate no times.
    EXPECT_EQ(headInfoText(twoSeconds(), halfToOneAndAHalf(), 0), file + "0s");
    SfRecord aiff = twoSeconds();
    // Without SF_WAVE the format line reads AIFF.
    aiff.fmt = SF_PCM | SF_SWAP;
    aiff.sr = 0;
    const std::string shown = headInfoText(aiff, halfToOneAndAHalf(), 200);
    EXPECT_NE(shown.find("Fmt:\tAIFF\nSr:\t0\n"), std::string::npos);
    EXPECT_NE(shown.find("Len:\t0s\n\nStart:\t0s\nEnd:\t0s"), std::string::npos);
    // A repaired header says so below the file's lines.
    SfRecord salvaged = twoSeconds();
    const std::string note = std::string("\nNote:\t") + son_file_note::kDataToFileEnd;
    salvaged.notes = kSfNoteDataToFileEnd;
    // Searching from the length line to the start line pins the note's place between them, not
    // merely its presence.
    EXPECT_NE(headInfoText(salvaged, halfToOneAndAHalf(), 200).find("Len:\t2s" + note + "\n\nStart:"),
              std::string::npos);
}

TEST(HeadStatusText, PlayTextInCompactTime)
{
    EXPECT_EQ(headPlayText(0.5), "PLAY 0.5s");
    // From 90 seconds the text splits off whole minutes: 60 + 30 gives 1m30s.
    EXPECT_EQ(headPlayText(90.0), "PLAY 1m30s");
}

} // namespace
