// Which half of the overview buffer the head draws and its value range.
#include "HeadOverview.h"

#include "SfRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two channels of an overview 2 pixels wide: waveform pairs, then RMS values.
struct TwoChannels {
    // With two channels and two pixels, each half holds 2 x 2 x 2 = 8 floats, four per channel.
    // Channel 1's waveform therefore starts at index 4 and the RMS half at index 8.
    std::vector<float> values{100, -300, 50, -20, /* channel 1 */ 200, -10, 5, -5,
                              /* RMS */ 40, 42, 41, 43, /* channel 1 */ 30, 31, 32, 33};
    SfRecord record;
    TwoChannels()
    {
        record.nch = 2;
        // The record points into this object's vector, so it is usable only while the object lives
        // and the vector keeps its size.
        record.overview = values.data();
    }
};

TEST(HeadOverview, WaveformIsSymmetricAboutTheLargestMagnitude)
{
    TwoChannels file;
    const HeadOverview overview(file.record, 2, kHeadMethodWave);
    EXPECT_TRUE(overview.waveform());
    EXPECT_EQ(overview.count(), 4);
    EXPECT_EQ(overview.curve(1), file.values.data() + 4);
    // The lowest value, -300, outweighs the highest, 200, so it sets both ends of the range.
    EXPECT_EQ(overview.minimum(), -300.0);
    EXPECT_EQ(overview.maximum(), 300.0);
    EXPECT_EQ(overview.curve(2), nullptr);
}

TEST(HeadOverview, RmsSpansAllChannels)
{
    TwoChannels file;
    const HeadOverview overview(file.record, 2, kHeadMethodRms);
    EXPECT_FALSE(overview.waveform());
    EXPECT_EQ(overview.curve(0), file.values.data() + 8);
    // The minimum comes from channel 1 and the maximum from channel 0, so scanning one channel
    // alone would fail here.
    EXPECT_EQ(overview.minimum(), 30.0);
    EXPECT_EQ(overview.maximum(), 43.0);
}

TEST(HeadOverview, FlatOrMissingDataKeepsARange)
{
    // One channel needs four waveform and four RMS values, so eight zeros serve both methods.
    std::vector<float> silent(8, 0.0f);
    SfRecord record;
    record.nch = 1;
    record.overview = silent.data();
    const HeadOverview wave(record, 2, kHeadMethodWave);
    EXPECT_EQ(wave.minimum(), -1.0);
    EXPECT_EQ(wave.maximum(), 1.0);
    const HeadOverview rms(record, 2, kHeadMethodRms);
    EXPECT_EQ(rms.minimum(), -1.0);
    EXPECT_EQ(rms.maximum(), 1.0);

    record.overview = nullptr;
    const HeadOverview none(record, 2, kHeadMethodWave);
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.curve(0), nullptr);
}

} // namespace
