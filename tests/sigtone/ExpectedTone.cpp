/*
 * Grows one sample vector block by block and feeds the counter returned by the synthesiser into
 * the next call, so the wave runs on when frequency or shape changes.
 */
#include "ExpectedTone.h"

#include "sigtone/CToneSynth.h"

#include <cstring>

namespace sigtone {

ExpectedTone::ExpectedTone(int rate, ChannelMode mode, double dB, std::size_t blockSamples)
    : m_rate(rate), m_mode(mode), m_dB(dB), m_blockSamples(blockSamples)
{
}

void ExpectedTone::sine(double f)
{
    // Kept as an offset because the resize may move the samples.
    const std::size_t at = m_samples.size();
    m_samples.resize(at + m_blockSamples);
    m_counter = CToneSynth().sine(m_samples.data() + at, m_blockSamples, m_rate, m_mode, f, m_dB, m_counter);
}

void ExpectedTone::rectangle(double f, LevelReference rms)
{
    const std::size_t at = m_samples.size();
    m_samples.resize(at + m_blockSamples);
    m_counter =
        CToneSynth().rectangle(m_samples.data() + at, m_blockSamples, m_rate, m_mode, f, m_dB, m_counter, rms);
}

std::vector<std::int16_t> samplesOf(const std::vector<std::byte> &bytes)
{
    // Rounds down, so an odd last byte is dropped: 5 bytes give 2 samples.
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

} // namespace sigtone
