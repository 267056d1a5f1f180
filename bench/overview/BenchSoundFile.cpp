/*
 * Writes a WAVE header and 3600 one-second blocks to a temporary file, then reads the file through
 * once. Only 64 different seconds are synthesised, and the hour is put together from them. The
 * file lives as long as its object, and the shared main lends the benchmarks a pointer to that
 * object while they run.
 */
#include "BenchSoundFile.h"

#include "OverviewCache.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 3600;
constexpr int kChannels = 2;

void putLe(std::vector<unsigned char> &b, uint32_t v, int bytes)
{
    // Lowest byte first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
    for (int k = 0; k < bytes; ++k)
        b.push_back(static_cast<unsigned char>(v >> (8 * k)));
}

std::vector<unsigned char> waveHeader(uint32_t dataBytes)
{
    std::vector<unsigned char> h;
    const auto tag = [&h](const char *id) { h.insert(h.end(), id, id + 4); };
    tag("RIFF");
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's header make 36.
    putLe(h, dataBytes + 36, 4);
    tag("WAVE");
    tag("fmt ");
    putLe(h, 16, 4);
    putLe(h, 1, 2);
    putLe(h, kChannels, 2);
    putLe(h, kRate, 4);
    putLe(h, kRate * kChannels * 2, 4);
    putLe(h, kChannels * 2, 2);
    putLe(h, 16, 2);
    tag("data");
    putLe(h, dataBytes, 4);
    return h;
}

// One second of a slowly beating tone on the left and noise on the right;
// its level changes from second to second so the envelopes are not flat.
std::vector<unsigned char> second(int index, std::mt19937 &generator)
{
    std::normal_distribution<double> noise(0.0, 3000.0);
    std::vector<unsigned char> b;
    b.reserve(kRate * kChannels * 2);
    // The gain stays within 0.2 and 1: second 0 has 0.2, second 63 about 0.67.
    const double gain = 0.2 + 0.8 * std::fabs(std::sin(index * 0.01));
    for (int i = 0; i < kRate; ++i) {
        const double left = gain * 20000.0 * std::sin(2 * M_PI * 440.0 * i / kRate);
        // Gaussian noise has no upper bound and could leave the 16-bit range; the tone peaks at
        // 20000 at most and needs no clamp.
        const double right = std::clamp(gain * noise(generator), -32768.0, 32767.0);
        putLe(b, static_cast<uint16_t>(static_cast<int16_t>(left)), 2);
        putLe(b, static_cast<uint16_t>(static_cast<int16_t>(right)), 2);
    }
    return b;
}

} // namespace

BenchSoundFile::BenchSoundFile()
{
    const char *dir = std::getenv("TMPDIR");
    m_path = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/overview-bench-XXXXXX.wav";
    // The 4 is the length of ".wav", which must stay behind the X's that mkstemps replaces inside
    // m_path.
    const int fd = ::mkstemps(m_path.data(), 4);
    if (fd < 0)
        throw std::runtime_error("cannot create " + m_path);
    const uint32_t dataBytes = uint32_t{kRate} * kSeconds * kChannels * 2;
    std::vector<unsigned char> block = waveHeader(dataBytes);
    std::mt19937 generator(1);
    std::vector<std::vector<unsigned char>> seconds;
    for (int s = 0; s < 64; ++s)
        seconds.push_back(second(s, generator));
    bool written = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
    for (int s = 0; s < kSeconds && written; ++s) {
        // 7 and 64 share no factor, so all 64 blocks are used before one repeats: 0, 7, ... 63, 6
        // and so on.
        const std::vector<unsigned char> &one = seconds[static_cast<size_t>(s * 7 % 64)];
        written = ::write(fd, one.data(), one.size()) == static_cast<ssize_t>(one.size());
    }
    ::close(fd);
    m_bytes = static_cast<int64_t>(block.size()) + dataBytes;
    if (!written) {
        ::unlink(m_path.c_str());
        // The destructor does not run when the constructor throws, so the partial file had to be
        // removed here.
        throw std::runtime_error("cannot write " + m_path);
    }
    // Read it once so the runs measure the page cache, not the disk.
    std::vector<char> sink(1 << 20);
    FILE *in = std::fopen(m_path.c_str(), "rb");
    while (in != nullptr && std::fread(sink.data(), 1, sink.size(), in) > 0) {
    }
    if (in != nullptr)
        std::fclose(in);
}

BenchSoundFile::~BenchSoundFile()
{
    ::unlink(m_path.c_str());
    const QString cache = overviewCacheName(QString::fromStdString(m_path));
    if (!cache.isEmpty())
        ::unlink(QFile::encodeName(cache).constData());
}

int runBenchmarksOnSoundFile(int argc, char **argv, BenchSoundFile *&file)
{
    benchmark::Initialize(&argc, argv);
    BenchSoundFile made;
    file = &made;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared before made goes out of scope, so the caller's pointer never dangles.
    file = nullptr;
    return 0;
}
