// The sonagram window's texts without a window: both status texts, the
// information box, the data-log lines with their comma numbers, the column
// under a pixel, and the printed RMS strip's bounds.
#include "SonPrintPage.h"
#include "SonTexts.h"

#include "SfRecord.h"
#include "resources/son/FileNoteTexts.h"

#include <gtest/gtest.h>

namespace {

// Frames 44100 ... 88200 of channel 1 at 44100 Hz.
SonRegion region()
{
    SonRegion r;
    r.fileName = "/home/ann/recordings/birds/robin_song.wav";
    r.start = 44100;
    r.end = 88200;
    r.channel = 1;
    r.sr = 44100.0;
    return r;
}

TEST(SonTexts, StatusTexts)
{
    // A 400-pixel plot over one second: 2.5 ms a pixel.
    EXPECT_EQ(sonStatusText(region(), 400, 28 + 100, 28 + 40, 28 + 240),
              "/...ings/birds/robin_song.wav"
              "\r\nCurPos:\t[0100] 1.250s\r\n"
              "BlockSt:\t[0040] 1.100s\r\n"
              "BlockEn:\t[0240] 1.600s\r\n"
              "BlockLe:\t[0200] 0.500s");
    EXPECT_EQ(rmsStatusText(region(), 200, 400, -12.5f), "/...ings/birds/robin_song.wav\r\nRMS\r\n[0200] 1.5s -12.5dB");
}

TEST(SonTexts, LogLines)
{
    // Two calls give the same bytes; numbers in comma notation, "\r\n" at the end.
    const std::string son = sonLogLine(region(), 1024, 3, 66150, -20.0625f);
    EXPECT_EQ(son, "SON\t/home/ann/recordings/birds/robin_song.wav\t1\t1,000\t2,000\t1024\t3\t1,500\t-20,063\r\n");
    EXPECT_EQ(son, sonLogLine(region(), 1024, 3, 66150, -20.0625f));
    // The RMS line: twice the count, window -1, the time of the index.
    EXPECT_EQ(rmsLogLine(region(), 100, 400, 7.5f),
              "RMS\t/home/ann/recordings/birds/robin_song.wav\t1\t1,000\t2,000\t800\t-1\t1,250\t7,500\r\n");
}

TEST(SonTexts, InfoText)
{
    SonInfo info;
    info.region = region();
    info.format = 0x3;
    info.sampleRate = 44100;
    info.channels = 2;
    info.bytesPerSample = 2;
    info.fileFrames = 441000;
    info.lfft = 512;
    info.lwdw = 400;
    info.iwin = 2;
    info.floor = -30;
    info.range = 60;
    info.maxLevel = 29.5f;
    info.fmax = 8000.0f;
    EXPECT_EQ(sonInfoText(info), "Filename: /home/ann/recordings/birds/robin_song.wav\nFmt:\tWAVE\nSr:\t44100\nNch:\t2"
                                 "\nBps:\t2\nLen:\t10s"
                                 "\n\nStart:\t1s\nEnd:\t2s\nLen:\t1s\nChan:\t1"
                                 "\n\nLfft:\t512\nLWdw:\t400\nIWin:\t2\nFl:\t-30\nRa:\t60\ndBMax: \t29.50"
                                 "\nFMin:\t0.000000\nFMax:\t8000.000000");
    info.format = 0x4;
    EXPECT_NE(sonInfoText(info).find("Fmt:\tAIFF"), std::string::npos);
    info.format = 0x1;
    EXPECT_NE(sonInfoText(info).find("Fmt:\tUnknown"), std::string::npos);
    info.notes = kSfNoteDataToFileEnd;
    const std::string note = std::string("\nNote:\t") + son_file_note::kDataToFileEnd;
    EXPECT_NE(sonInfoText(info).find("Len:\t10s" + note + "\n\nStart:"), std::string::npos);
}

// The value under a pixel, rounded and kept inside the values, also when
// the plot is much wider than the count; and the pixel back.
TEST(SonTexts, ColumnUnderPixel)
{
    struct Case {
        int x, count, width, index;
    } cases[] = {
        {28, 100, 400, 0},   {28 + 2, 100, 400, 1}, {28 + 1, 100, 400, 0},   {28 + 399, 100, 400, 99},
        {28 + 999, 100, 1000, 99}, {0, 100, 400, 0}, {28 + 50, 0, 400, 0}, {28 + 50, 100, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rmsIndexAt(c.x, c.count, c.width), c.index) << c.x << " " << c.count << " " << c.width;
    EXPECT_EQ(rmsPixelOf(99, 100, 400, 28, false), 28 + 396);
    EXPECT_EQ(rmsPixelOf(1, 3, 400, 28, true), 28 + 133);
}

// The strip reaches 10 % above the maximum, also for negative levels.
TEST(SonTexts, PrintedStripRange)
{
    EXPECT_DOUBLE_EQ(sonStripRange(10.0, 50.0).high, 55.0);
    EXPECT_DOUBLE_EQ(sonStripRange(-60.0, -20.0).high, -18.0);
    EXPECT_GT(sonStripRange(-1.0, 0.0).high, 0.0);
}

} // namespace
