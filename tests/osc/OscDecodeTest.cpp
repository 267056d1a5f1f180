/*
 * Checks the conversion of raw little-endian PCM bytes into numbers. decodeSample turns one sample
 * of 1, 2 or 3 bytes into a signed integer. decodeFrames splits interleaved frames by channel and
 * fills two arrays for each: the wave as it is, and the spectrum input multiplied by the window.
 * The values keep their integer scale and are not normalised to 1.
 */
#include "osc/OscDecode.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace osc {
namespace {

std::vector<std::byte> bytes(std::initializer_list<int> values)
{
    std::vector<std::byte> out;
    for (int v : values)
        out.push_back(static_cast<std::byte>(v));
    return out;
}

TEST(OscDecode, SampleValuesOfEveryWidth)
{
    // No built-in type has three bytes, so their sign needs its own step: 0x800000 is 8388608, and
    // less 2^24 it becomes -8388608.
    const struct {
        int bps;
        std::vector<std::byte> sample;
        int value;
        const char *why;
    } rows[] = {
        {1, bytes({0x00}), -128, "8-bit is offset binary"},
        {1, bytes({0xff}), 127, "top of 8-bit"},
        {1, bytes({0x80}), 0, "the 8-bit zero"},
        {2, bytes({0x00, 0x80}), -32768, "16-bit minimum"},
        {2, bytes({0xff, 0x7f}), 32767, "16-bit maximum"},
        {2, bytes({0xff, 0xff}), -1, "16-bit is two's complement"},
        {3, bytes({0x00, 0x00, 0x80}), -8388608, "only the top bit: sign-extended"},
        {3, bytes({0xff, 0xff, 0x7f}), 8388607, "24-bit maximum"},
        {3, bytes({0x01, 0x02, 0x03}), 0x030201, "least significant byte first"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(decodeSample(row.sample.data(), row.bps), row.value) << row.why;
}

TEST(OscDecode, StereoFramesGoChannelOneLeftAndWindowOnlyTheSpectrumInput)
{
    // Frames (L, R): (1, -2), (3, -4), (5, -6) as 16-bit; one more frame that must stay untouched.
    const auto pcm = bytes({1, 0, 0xfe, 0xff, 3, 0, 0xfc, 0xff, 5, 0, 0xfa, 0xff, 7, 0, 7, 0});
    const std::array<float, 3> window{0.5f, 1.0f, 2.0f};
    std::array<float, 4> waveL{}, specL{}, waveR{}, specR{};
    // A guard value behind the three frames asked for; decoding the fourth frame would turn it
    // into 7.
    waveL[3] = 99.0f;
    decodeFrames(pcm.data(), 3, 2, 2, window.data(), waveL.data(), specL.data(), waveR.data(), specR.data());
    EXPECT_EQ(waveL, (std::array<float, 4>{1, 3, 5, 99}));
    EXPECT_EQ(waveR, (std::array<float, 4>{-2, -4, -6, 0}));
    // The window acts per frame: 5 * 2.0 gives 10 here, while the wave keeps 5.
    EXPECT_EQ(specL, (std::array<float, 4>{0.5f, 3, 10, 0}));
    EXPECT_EQ(specR, (std::array<float, 4>{-1, -4, -12, 0}));
}

TEST(OscDecode, MonoLeavesTheRightArraysAlone)
{
    const auto pcm = bytes({0x00, 0xff});
    const std::array<float, 2> window{1.0f, 1.0f};
    std::array<float, 2> waveL{}, specL{};
    // With one channel, null is accepted for the right arrays.
    decodeFrames(pcm.data(), 2, 1, 1, window.data(), waveL.data(), specL.data(), nullptr, nullptr);
    EXPECT_EQ(waveL, (std::array<float, 2>{-128, 127}));
    EXPECT_EQ(specL, waveL);
}

} // namespace
} // namespace osc
