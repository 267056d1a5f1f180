// Times both overview envelopes over 6 GiB of stereo 16-bit 44.1 kHz data
// read in place, once as RF64 and once as a WAVE file whose sizes
// overflowed while recording (the same bytes after a different header). The
// files are sparse in TMPDIR: the data are holes that read as zeros without
// touching a disk, so the figures compare the readers' cost per byte, not
// the disk's. Target: RF64 as fast per byte as WAVE.
#include "EnvelopeTiming.h"
#include "FormatDetection.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int64_t kDataBytes = int64_t{6} << 30;
constexpr int kScreenWidth = 1920;
constexpr uint32_t kUnset = 0xffffffff;

using Bytes = std::vector<unsigned char>;

void putLe(Bytes &b, uint64_t v, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        b.push_back(static_cast<unsigned char>(v >> (8 * k)));
}

void putTag(Bytes &b, const char *id) { b.insert(b.end(), id, id + 4); }

// "fmt " of stereo 16-bit 44.1 kHz PCM, then the data chunk's header.
void formatAndData(Bytes &b)
{
    putTag(b, "fmt ");
    putLe(b, 16, 4);
    for (const auto &[value, bytes] : {std::pair{1, 2}, {2, 2}, {44100, 4}, {176400, 4}, {4, 2}, {16, 2}})
        putLe(b, static_cast<uint64_t>(value), bytes);
    putTag(b, "data");
    putLe(b, kUnset, 4);
}

Bytes rf64Header()
{
    Bytes b;
    putTag(b, "RF64");
    putLe(b, kUnset, 4);
    putTag(b, "WAVE");
    putTag(b, "ds64");
    putLe(b, 28, 4);
    putLe(b, static_cast<uint64_t>(kDataBytes) + 72, 8); // RIFF size
    putLe(b, static_cast<uint64_t>(kDataBytes), 8);      // data size
    putLe(b, static_cast<uint64_t>(kDataBytes) / 4, 8);  // frames
    putLe(b, 0, 4);                                      // no table
    formatAndData(b);
    return b;
}

Bytes overflowedWaveHeader()
{
    Bytes b;
    putTag(b, "RIFF");
    putLe(b, kUnset, 4);
    putTag(b, "WAVE");
    formatAndData(b);
    return b;
}

// A sparse file of header and kDataBytes of holes, removed with the object.
class SparseFile {
public:
    explicit SparseFile(const Bytes &header)
    {
        const char *dir = std::getenv("TMPDIR");
        m_path = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/long-bench-XXXXXX";
        m_fd = ::mkstemp(m_path.data());
        if (m_fd < 0 || ::pwrite(m_fd, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()) ||
            ::ftruncate(m_fd, static_cast<off_t>(header.size()) + kDataBytes) != 0)
            throw std::runtime_error("cannot make " + m_path);
    }
    ~SparseFile()
    {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
    SparseFile(const SparseFile &) = delete;
    SparseFile &operator=(const SparseFile &) = delete;

    int fd() const { return m_fd; }

private:
    std::string m_path;
    int m_fd = -1;
};

void envelopes(benchmark::State &state, const Bytes &header)
{
    const SparseFile file(header);
    SfRecord rec;
    rec.fd = file.fd();
    if (detectFormat(rec).outcome != SfRecognition::Recognised || rec.len * rec.bpf != kDataBytes) {
        state.SkipWithError("the readers do not see 6 GiB of frames");
        return;
    }
    timeEnvelopes(state, rec, kDataBytes, kScreenWidth);
}

void rf64Overview(benchmark::State &state) { envelopes(state, rf64Header()); }
void overflowedWaveOverview(benchmark::State &state) { envelopes(state, overflowedWaveHeader()); }

BENCHMARK(rf64Overview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(overflowedWaveOverview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

BENCHMARK_MAIN();
