/*
 * Gets a unique path from mkstemp, which creates the file to claim the name, and unlinks that path
 * on destruction.
 */
#include "TempFile.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace {

std::string uniquePath()
{
    // An empty TMPDIR counts as unset; otherwise the file would land in the root directory.
    const char *dir = std::getenv("TMPDIR");
    std::string path = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/dsp-XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd == -1)
        throw std::runtime_error("mkstemp failed for " + path);
    ::close(fd);
    return path;
}

} // namespace

// mkstemp's file is removed again, so a test can use the path as a missing file.
TempFile::TempFile()
    : m_path(uniquePath())
{
    ::unlink(m_path.c_str());
}

TempFile::TempFile(const std::vector<unsigned char> &bytes)
    : m_path(uniquePath())
{
    FILE *file = std::fopen(m_path.c_str(), "wb");
    const bool written = file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file != nullptr)
        std::fclose(file);
    if (!written)
        throw std::runtime_error("cannot write " + m_path);
}

TempFile::~TempFile()
{
    ::unlink(m_path.c_str());
}
