/*
 * Makes a repeatable test signal, has libsndfile encode it to a file, and has libsndfile decode a
 * file back to floats. The vector from testSignal has the interleaved layout that writeSndfile
 * takes, and the path writeSndfile returns can go straight to sndfileDecode. Failures come back as
 * an empty path or an empty vector, not as exceptions, so callers have to check for them.
 */
#include "SndfileFixtures.h"

#include "SoundFixtures.h"

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <random>

std::vector<double> testSignal(int frames, int channels, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> noise(-0.1, 0.1);
    std::vector<double> signal(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double t = i / 44100.0;
            // Channel c gets its own tone, 440 Hz then 880 Hz, so swapped channels differ. The
            // peaks add up to 0.5 + 0.3 + 0.1 = 0.9.
            signal[static_cast<size_t>(i * channels + c)] = 0.5 * std::sin(2 * std::numbers::pi * 440 * (c + 1) * t) +
                                                            0.3 * std::sin(2 * std::numbers::pi * 3100 * t) +
                                                            noise(random);
        }
    }
    return signal;
}

std::string writeSndfile(const std::string &name, int format, int rate, int channels,
                         const std::vector<double> &signal)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    // Checks the filled-in fields before sf_open, so a refused format leaves no file behind.
    if (!sf_format_check(&info))
        return {};
    const std::string path = tempPath(name);
    SNDFILE *file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        return {};
    sf_writef_double(file, signal.data(), static_cast<sf_count_t>(signal.size()) / channels);
    sf_close(file);
    return path;
}

std::vector<float> sndfileDecode(const std::string &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(path.c_str(), SFM_READ, &info);
    std::vector<float> samples;
    if (file == nullptr)
        return samples;
    std::vector<float> block(4096 * static_cast<size_t>(info.channels));
    // libsndfile counts frames, not samples: 5000 stereo frames arrive as 4096 and 904, adding
    // 8192 and 1808 floats, and then 0 ends the loop.
    for (sf_count_t got; (got = sf_readf_float(file, block.data(), 4096)) > 0;)
        samples.insert(samples.end(), block.begin(), block.begin() + got * info.channels);
    sf_close(file);
    return samples;
}
