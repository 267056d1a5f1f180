// A sound file for player tests: a canonical WAVE file in TMPDIR holding the
// given sample bytes, open for reading, with its sound record filled by hand.
#pragma once

#include "SfRecord.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class PlayTestSound {
public:
    // sampleBytes (bps 1 ... 4) are stored as they are; fmt goes to the record.
    PlayTestSound(const std::vector<std::uint8_t> &sampleBytes, int rate, int channels, int bps,
                  std::uint32_t fmt = SF_PCM | SF_WAVE);
    ~PlayTestSound();
    PlayTestSound(const PlayTestSound &) = delete;
    PlayTestSound &operator=(const PlayTestSound &) = delete;

    const SfRecord &record() const { return m_record; }
    // The stored bytes of frames first up to (not including) last.
    std::vector<std::uint8_t> region(std::uint32_t first, std::uint32_t last) const;

private:
    std::string m_path;
    std::vector<std::uint8_t> m_samples;
    SfRecord m_record;
};

// frames frames of 16-bit samples of channels channels, never zero (odd
// values), so that every sample heard shows in a capture.
std::vector<std::uint8_t> noise16(std::size_t frames, int channels, unsigned seed);
