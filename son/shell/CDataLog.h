// The data-log text file: measurement lines are appended to it. Opened for
// writing without truncation and locked against other writers (also other
// opens in this process); every append is on disk before it returns. UI
// thread only.
#pragma once

#include <string>
#include <string_view>

class CDataLog {
public:
    CDataLog() = default;
    ~CDataLog() { close(); }
    CDataLog(const CDataLog &) = delete;
    CDataLog &operator=(const CDataLog &) = delete;

    // Closes the open file, then opens path for writing (created when
    // missing, never truncated) with a write lock over the whole file, and
    // writes from its end on. False, and the log stays closed, when the
    // file cannot be opened or another writer holds it.
    bool open(const std::string &path);

    // Writes text's bytes exactly (callers end lines with "\r\n") and waits
    // until they are on disk. False when the log is closed (nothing is
    // written) or the write failed.
    bool append(std::string_view text);

    // Closes the file and releases the lock; nothing when closed.
    void close();

    bool isOpen() const { return m_fd >= 0; }
    // The path of the open file; empty when closed.
    const std::string &path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};
