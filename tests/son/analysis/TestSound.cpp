/*
 * Builds WAVE files on disk from known samples and computes windows and power spectra straight
 * from their formulas, as reference values for the analysis tests. The constructor writes the
 * file, opens it and fills m_source, whose length and channel count sample() then uses to index
 * the samples kept in memory. windowedFrame() reads through sample(), and its result has the form
 * dftPower() takes. The descriptor stays open until the destructor closes it, so a copy of
 * source() must not outlive the object.
 */
#include "TestSound.h"

#include "SoundFixtures.h"

#include <cmath>
#include <fcntl.h>
#include <unistd.h>

TestSound::TestSound(const std::string &name, const std::vector<int16_t> &samples, int channels, int sr,
                     bool trailingChunk)
    : m_samples(samples)
{
    Bytes data;
    for (int16_t s : samples)
        putLe16(data, static_cast<uint16_t>(s));
    WaveFmt fmt;
    fmt.channels = static_cast<int16_t>(channels);
    fmt.rate = static_cast<uint32_t>(sr);
    const Bytes junk(256, 0x7f);
    const Bytes bytes = trailingChunk ? waveFile({fmtChunk(fmt), riffChunk("data", data), riffChunk("LIST", junk)})
                                      : waveFile({fmtChunk(fmt), riffChunk("data", data)});
    m_path = writeTempFile(name, bytes);
    // Sound data starts at byte 44: 12 bytes of RIFF header, 24 of fmt chunk and 8 of data chunk
    // header.
    m_source.samples = {::open(m_path.c_str(), O_RDONLY), 44, channels, 2 * channels, SF_PCM | SF_WAVE};
    m_source.sr = sr;
    // The length counts frames, not samples: 6 samples in 2 channels make 3 frames.
    m_source.len = static_cast<int32_t>(samples.size() / static_cast<size_t>(channels));
}

TestSound::~TestSound()
{
    ::close(m_source.samples.fd);
}

double TestSound::sample(int64_t frame, int channel) const
{
    if (frame < 0 || frame >= m_source.len)
        return 0.0;
    return m_samples[static_cast<size_t>(frame * m_source.samples.nch + channel)];
}

std::vector<int16_t> tones(int frames, int channels, int sr, double f, double a, double f2, double a2)
{
    std::vector<int16_t> out;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sr;
        const double v = a * std::cos(2 * M_PI * f * t) + a2 * std::cos(2 * M_PI * f2 * t);
        // The cast does not clamp, so a + a2 must stay within 32767.
        for (int c = 0; c < channels; ++c)
            out.push_back(static_cast<int16_t>(std::lround(v / (c + 1))));
    }
    return out;
}

std::vector<double> referenceWindow(int len, int n, int type)
{
    std::vector<double> w(static_cast<size_t>(len), type == 0 ? 1.0 : 0.0);
    if (type == 0)
        return w;
    // n must not exceed len, or the writes leave w. With len 2048 and n 1024 the window fills 512
    // to 1535.
    const int d = (len - n) / 2;
    for (int j = 0; j < n; ++j)
        w[static_cast<size_t>(d + j)] = 0.5 - 0.5 * std::cos(2 * M_PI * j / n);
    return w;
}

std::vector<double> dftPower(const std::vector<double> &x, int bins)
{
    const size_t n = x.size();
    std::vector<double> power(static_cast<size_t>(bins));
    for (int k = 0; k < bins; ++k) {
        long double re = 0, im = 0;
        for (size_t j = 0; j < n; ++j) {
            const long double phase = -2.0L * M_PI * k * static_cast<long double>(j) / n;
            re += x[j] * std::cos(phase);
            im += x[j] * std::sin(phase);
        }
        power[static_cast<size_t>(k)] = static_cast<double>(re * re + im * im);
    }
    return power;
}

std::vector<double> windowedFrame(const TestSound &sound, int64_t first, int channel, const std::vector<double> &w)
{
    std::vector<double> x(w.size());
    for (size_t i = 0; i < w.size(); ++i)
        x[i] = sound.sample(first + static_cast<int64_t>(i), channel) * w[i];
    return x;
}
