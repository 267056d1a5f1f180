// The readers against an independent writer: sox writes each file, sfprobe
// (the program's readers and channel reader) prints its record and the
// samples of every channel, and every sample must equal sox's own decoding
// of the same file, scaled to the integer range of the file's width.
#include "SoundFileTexts.h"
#include "SoundFixtures.h"
#include "toolkit/SfChannelReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace {

struct Output {
    std::string text;
    int status = -1;
};

Output run(const std::string &command)
{
    Output out;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.text.append(buffer, got);
    const int status = ::pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// The number after "key": in sfprobe's JSON line.
long long jsonNumber(const std::string &json, const std::string &key)
{
    const size_t at = json.find("\"" + key + "\": ");
    return at == std::string::npos ? -999 : std::stoll(json.substr(at + key.size() + 4));
}

// sox's decoding of every sample, as 32-bit integers, interleaved.
std::vector<int32_t> soxSamples(const std::string &path)
{
    const Output out = run("sox -V1 '" + path + "' -t s32 -e signed -");
    std::vector<int32_t> samples(out.text.size() / 4);
    std::memcpy(samples.data(), out.text.data(), samples.size() * 4);
    return samples;
}

Bytes readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes::iterator findTag(Bytes &bytes, const char *id)
{
    return std::search(bytes.begin() + 12, bytes.end(), id, id + 4);
}

void rewriteTempFile(const std::string &path, const Bytes &bytes)
{
    writeTempFile(path.substr(path.rfind('/') + 1), bytes);
}

// Puts an odd-sized LIST chunk, padded as writers do, before "data".
void insertListChunk(const std::string &path)
{
    Bytes bytes = readFile(path);
    const Bytes list = riffChunk("LIST", Bytes{'I', 'N', 'F', 'O', 'a', 'b', 'c'}, true);
    bytes.insert(findTag(bytes, "data"), list.begin(), list.end());
    Bytes riffSize;
    putLe32(riffSize, static_cast<uint32_t>(bytes.size() - 8));
    std::copy(riffSize.begin(), riffSize.end(), bytes.begin() + 4);
    rewriteTempFile(path, bytes);
}

// Turns sox's big-endian AIFF-C file of 16-bit samples into "sowt", which
// sox reads but does not write: the compression type renamed, every
// sample's two bytes swapped.
void convertToSowt(const std::string &path)
{
    Bytes bytes = readFile(path);
    std::copy_n("sowt", 4, findTag(bytes, "NONE"));
    for (auto p = findTag(bytes, "SSND") + 16; p + 1 < bytes.end(); p += 2)
        std::iter_swap(p, p + 1);
    rewriteTempFile(path, bytes);
}

// What the test does to sox's file before reading it.
enum class Rewrite { No, List, Sowt };

struct SoxCase {
    const char *file;
    const char *options; // sox's output options
    int channels;
    int bps;
    uint32_t fmt;
    Rewrite rewrite;
};

constexpr uint32_t kWave = SF_PCM | SF_WAVE;
constexpr uint32_t kBig = SF_PCM | SF_SWAP;

const SoxCase kCases[] = {
    {"u8.wav", "-r 8000 -b 8 -e unsigned", 1, 1, kWave, Rewrite::No},
    {"s16.wav", "-r 44100 -b 16", 2, 2, kWave, Rewrite::No},
    {"s16list.wav", "-r 44100 -b 16", 2, 2, kWave, Rewrite::List},
    {"s24.wav", "-r 48000 -b 24", 2, 3, kWave, Rewrite::No},
    {"s24x3.wav", "-r 48000 -b 24", 3, 3, kWave, Rewrite::List},
    {"s32.wav", "-r 96000 -b 32 -e signed", 1, 4, kWave, Rewrite::No},
    {"f32.wav", "-r 44100 -b 32 -e floating-point", 2, 4, kWave | SF_FLOAT, Rewrite::No},
    {"f32list.wav", "-r 22050 -b 32 -e floating-point", 1, 4, kWave | SF_FLOAT, Rewrite::List},
    {"s8.aiff", "-r 8000 -b 8", 1, 1, kBig | SF_SIGNED8, Rewrite::No},
    {"s16.aiff", "-r 44100 -b 16", 2, 2, kBig, Rewrite::No},
    {"s24.aiff", "-r 11025 -b 24", 1, 3, kBig, Rewrite::No},
    {"s32.aiff", "-r 96000 -b 32", 2, 4, kBig, Rewrite::No},
    {"comment.aiff", "-r 8000 -b 16 --comment 'Recorded at the pond'", 2, 2, kBig, Rewrite::No}, // COMT first
    {"s24.aifc", "-r 48000 -b 24", 2, 3, kBig, Rewrite::No},                                     // FVER first
    {"s16sowt.aifc", "-r 44100 -b 16", 2, 2, SF_PCM, Rewrite::Sowt},
    {"f32.aifc", "-r 44100 -b 32 -e floating-point", 2, 4, kBig | SF_FLOAT, Rewrite::No},       // fl32
    {"s8.au", "-r 8000 -b 8 -e signed", 2, 1, kBig | SF_SIGNED8, Rewrite::No},
    {"s16.au", "-r 22050 -b 16 -e signed", 1, 2, kBig, Rewrite::No},
    {"s24.au", "-r 44100 -b 24 -e signed", 2, 3, kBig, Rewrite::No},
    {"s32.au", "-r 48000 -b 32 -e signed", 1, 4, kBig, Rewrite::No},
};

// A sine, noise and a second sine on up to three channels, 1 dB below full
// scale so that float files do not clip in sox's decoding.
std::string synth(int channels)
{
    const char *generators[] = {"sine 440", "whitenoise", "sine 2500"};
    std::string s = " synth 0.05";
    for (int c = 0; c < channels; ++c)
        s += std::string(" ") + generators[c];
    return s + " gain -1";
}

TEST(SoxReaders, EverySampleEqualsSoxDecoding)
{
    for (const SoxCase &row : kCases) {
        SCOPED_TRACE(row.file);
        const std::string path = tempPath(row.file);
        ASSERT_EQ(run("sox -V1 -n --comment '' -c " + std::to_string(row.channels) + " " + row.options + " '" + path +
                      "'" + synth(row.channels))
                      .status,
                  0)
            << "sox must be installed";
        if (row.rewrite == Rewrite::List)
            insertListChunk(path);
        else if (row.rewrite == Rewrite::Sowt)
            convertToSowt(path);
        const std::vector<int32_t> reference = soxSamples(path);
        const long long frames = static_cast<long long>(reference.size()) / row.channels;
        ASSERT_GT(frames, 0);

        for (int c = 0; c < row.channels; ++c) {
            const Output probe = run(std::string(SFPROBE) + " '" + path + "' --channel " + std::to_string(c) +
                                     " --frames 0:" + std::to_string(frames + 10));
            ASSERT_EQ(probe.status, 0) << probe.text;
            std::istringstream lines(probe.text);
            std::string json;
            std::getline(lines, json);
            EXPECT_EQ(jsonNumber(json, "nch"), row.channels);
            EXPECT_EQ(jsonNumber(json, "bps"), row.bps);
            EXPECT_EQ(jsonNumber(json, "bpf"), row.bps * row.channels);
            EXPECT_EQ(jsonNumber(json, "fmt"), row.fmt);
            EXPECT_EQ(jsonNumber(json, "len"), frames);

            const int shift = 32 - 8 * row.bps;
            const bool floats = (row.fmt & SF_FLOAT) != 0;
            long long frame = 0;
            for (std::string line; std::getline(lines, line); ++frame) {
                ASSERT_LT(frame, frames);
                const float printed = std::strtof(line.c_str(), nullptr);
                const int32_t sox = reference[static_cast<size_t>(frame * row.channels + c)];
                if (floats) // sox rounds float samples to integers (and clips 1.0); ours keep the fraction
                    ASSERT_NEAR(printed, static_cast<double>(static_cast<float>(sox)), 0.5) << "frame " << frame;
                else
                    ASSERT_EQ(printed, static_cast<float>(sox >> shift)) << "frame " << frame;
            }
            EXPECT_EQ(frame, frames);
        }
    }
}

// Read through its 16-bit decoded copy; the probe names the original's format.
TEST(SoxReaders, MuLawAuIsReadThroughItsDecodedCopy)
{
    const std::string path = tempPath("ulaw.au");
    ASSERT_EQ(run("sox -V1 -n --comment '' -r 8000 -c 1 -e mu-law '" + path + "' synth 0.01 sine 440").status, 0);
    const Output probe = run(std::string(SFPROBE) + " '" + path + "'");
    EXPECT_EQ(probe.status, 0);
    EXPECT_NE(probe.text.find("\"recognised\": true, \"messages\": [], \"notes\": [], \"container\": \"AU\", \"codec\": \"µ-law\""),
              std::string::npos)
        << probe.text;
    EXPECT_EQ(jsonNumber(probe.text, "sr"), 8000);
    EXPECT_EQ(jsonNumber(probe.text, "nch"), 1);
    EXPECT_EQ(jsonNumber(probe.text, "bps"), 2);
    EXPECT_EQ(jsonNumber(probe.text, "len"), 80);
}

} // namespace
