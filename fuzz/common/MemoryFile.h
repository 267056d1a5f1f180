// The fuzzer's bytes as an open file without touching the disk: readers see
// a real descriptor (pread, fstat) and, through /proc, a real path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class MemoryFile {
public:
    MemoryFile(const uint8_t *data, size_t size);
    ~MemoryFile();
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    int fd() const { return m_fd; }
    // A name that opens the same bytes again.
    const std::string &path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};
