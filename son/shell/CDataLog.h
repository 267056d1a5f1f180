// The data-log text file: measurement lines are appended to it. Opened for
// writing without truncation and, where the file system can lock, locked
// against other writers (also other opens in this process); every append is
// on disk before it returns, and a failed one is reported, never ignored.
// UI thread only.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class CDataLog {
public:
    // Why the last open or append failed.
    enum class Error { None, CannotOpen, HeldByOtherWriter, NotAFile, Closed, Removed, WriteFailed };
    // Told the text of each failed append (the information text's line).
    using FailureReport = std::function<void(const QString &text)>;

    CDataLog() = default;
    ~CDataLog() { close(); }
    CDataLog(const CDataLog &) = delete;
    CDataLog &operator=(const CDataLog &) = delete;

    // Closes the open file, then opens path for writing (created when
    // missing, never truncated, never waiting for a reader or device) with a
    // write lock over the whole file, and writes from its end on. Where the
    // file system cannot lock, the log opens without the lock. False, and
    // the log stays closed, when the file cannot be opened, another writer
    // holds its lock or it is no regular file (a folder, a FIFO, a device).
    bool open(const std::string &path);

    // Writes text's bytes exactly (callers end lines with "\r\n") and waits
    // until they are on disk. False when the log is closed, its file was
    // removed (nothing is written) or the write failed (a partly written
    // line is taken back where the lock allows); the failure report is told.
    bool append(std::string_view text);

    // Closes the file and releases the lock; nothing when closed.
    void close();

    bool isOpen() const { return m_fd >= 0; }
    // The path of the open file; empty when closed.
    const std::string &path() const { return m_path; }
    Error lastError() const { return m_error; }
    void setFailureReport(FailureReport report) { m_report = std::move(report); }

private:
    bool fail(Error error, int number = 0);
    QString failureText() const;

    int m_fd = -1;
    bool m_locked = false;
    std::string m_path;
    std::string m_lastPath;    // asked for by the last open, for the reports
    Error m_error = Error::None;
    int m_errno = 0;           // of a failed write
    FailureReport m_report;
};
