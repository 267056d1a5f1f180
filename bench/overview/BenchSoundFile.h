// The benchmark's sound file: one hour of stereo 16-bit 44.1 kHz WAVE
// (635 MB) in TMPDIR, read once into the page cache, removed with its
// overview cache when the object goes.
#pragma once

#include <cstdint>
#include <string>

class BenchSoundFile {
public:
    BenchSoundFile();
    ~BenchSoundFile();
    BenchSoundFile(const BenchSoundFile &) = delete;
    BenchSoundFile &operator=(const BenchSoundFile &) = delete;

    const std::string &path() const { return m_path; }
    int64_t bytes() const { return m_bytes; }

private:
    std::string m_path;
    int64_t m_bytes = 0;
};

// Makes the file, points file at it, runs the benchmarks chosen on the
// command line and removes the file again: the whole main of a benchmark
// program that times work on the file.
int runBenchmarksOnSoundFile(int argc, char **argv, BenchSoundFile *&file);
