// Truncated and corrupted headers: every prefix of valid files and seeded
// random bytes go through detection, the channel reader and both envelopes.
// Nothing may crash, hang or read out of bounds (the sanitizers watch).
#include "FormatDetection.h"
#include "OverviewEnvelopes.h"
#include "SoundFixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

// Detects the file and, when recognised, reads every frame of every channel
// and makes both envelopes, as opening it in the program would.
void openAndRead(const Bytes &bytes)
{
    const std::string path = writeTempFile("robust.bin", bytes);
    SfRecord rec;
    rec.fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(rec.fd, 0);
    if (detectFormat(rec).outcome == SfRecognition::Recognised) {
        ASSERT_GE(rec.len, 0);
        std::vector<float> samples(static_cast<size_t>(rec.len) + 4);
        for (int c = 0; c < rec.nch && c < 4; ++c)
            sfReadChannel(rec, samples.data(), static_cast<int>(samples.size()), 0, c);
        constexpr int kPoints = 16;
        std::vector<float> values(static_cast<size_t>(rec.nch) * kPoints);
        EXPECT_EQ(computeWaveEnvelope(rec, kPoints, values.data(), {}), EnvelopeOutcome::Done);
        EXPECT_EQ(computeRmsEnvelope(rec, kPoints, values.data(), {}), EnvelopeOutcome::Done);
    }
    ::close(rec.fd);
}

std::vector<Bytes> validFiles()
{
    WaveFmt extensible;
    extensible.bodyBytes = 40;
    extensible.tag = 0xfffe;
    extensible.bits = 24;
    const Bytes data = randomBytes(48, 1);
    return {
        canonicalWave(2, 16, 44100, data),
        waveFile({riffChunk("LIST", randomBytes(7, 2), true), fmtChunk(extensible), riffChunk("data", data)}),
        auFile(3, 8000, 2, 48, 32, data),
        aiffFile(AiffLayout{2, 12, 16, 14, 44100, 0}, data),
        formFile("AIFC", {formChunk("SSND", ssndBody(data)), formChunk("COMT", randomBytes(9, 3)),
                          formChunk("COMM", aifcCommBody(AiffLayout{2, 12, 16, 14, 44100, 0}, "sowt"))}),
        rf64File("BW64", {ds64Chunk(200, data.size(), 12, {{"axml", 5}}), fmtChunk(WaveFmt{}),
                          riffChunkSized("axml", 0xffffffff, randomBytes(5, 4)), riffChunkSized("data", 0xffffffff, data)}),
        wave64File({wave64Chunk("fmt ", fmtBody(WaveFmt{})),
                    wave64Chunk("levl", randomBytes(13, 5)), wave64Chunk("data", data)}),
    };
}

TEST(HeaderRobustness, EveryPrefixOfAValidFile)
{
    for (const Bytes &file : validFiles()) {
        for (size_t size = 0; size <= file.size(); ++size)
            openAndRead(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size)));
    }
}

TEST(HeaderRobustness, RandomBytesAndCorruptedHeaders)
{
    std::mt19937 generator(20261215);
    const std::vector<Bytes> files = validFiles();
    for (int round = 0; round < 400; ++round) {
        // Pure noise behind each magic, so every reader gets past its first check.
        Bytes noise = randomBytes(generator() % 96, generator());
        openAndRead(noise);
        const std::vector<std::pair<size_t, const char *>> tags[] = {
            {{0, "RIFF"}, {8, "WAVE"}},
            {{0, ".snd"}},
            {{0, "FORM"}, {8, "AIFF"}, {12, "COMM"}, {38, "SSND"}},
            {{0, "FORM"}, {8, "AIFC"}, {12, "SSND"}},
        };
        for (const auto &format : tags) {
            Bytes tagged = noise;
            tagged.resize(std::max<size_t>(tagged.size(), 54));
            for (const auto &[at, tag] : format)
                std::copy(tag, tag + 4, tagged.begin() + static_cast<std::ptrdiff_t>(at));
            openAndRead(tagged);
        }
        // A valid file with a few bytes of its header changed.
        Bytes corrupted = files[static_cast<size_t>(round) % files.size()];
        for (int k = 0; k < 3; ++k)
            corrupted[generator() % 60] = static_cast<unsigned char>(generator());
        openAndRead(corrupted);
    }
}

} // namespace
