// A file in TMPDIR that the test owns and removes.
#pragma once

#include <string>
#include <vector>

class TempFile {
public:
    // Reserves a unique path with no file behind it yet.
    TempFile();
    // Creates the file with these bytes.
    explicit TempFile(const std::vector<unsigned char> &bytes);
    ~TempFile();
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};
