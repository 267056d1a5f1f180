#include "CDataLog.h"

#include "resources/son/ShellTexts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openNoWait(const std::string &path)
{
    constexpr mode_t kMode = 0644;
    // O_APPEND keeps every line at the end even if an unlocked program
    // writes there too; O_NONBLOCK keeps a FIFO without reader from hanging
    // the program, O_NOCTTY a terminal from becoming ours.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, kMode);
}

} // namespace

bool CDataLog::open(const std::string &path)
{
    close();
    m_lastPath = path;
    const int fd = openNoWait(path);
    struct stat status {};
    if (fd < 0) {
        // A folder, or a FIFO without reader (ENXIO): there, but no file.
        const bool there = errno == EISDIR || ::stat(path.c_str(), &status) == 0;
        return fail(there && !S_ISREG(status.st_mode) ? Error::NotAFile : Error::CannotOpen);
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(Error::NotAFile);
    }
    // An open-file-description lock: unlike a process lock it also refuses a
    // second open in this process and survives closing other descriptors of
    // the file.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool locked = ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
    // Only another writer's lock refuses the log; network and shared folders
    // that cannot lock at all still take measurements.
    if (!locked && (errno == EAGAIN || errno == EACCES)) {
        ::close(fd);
        return fail(Error::HeldByOtherWriter);
    }
    m_fd = fd;
    m_locked = locked;
    m_path = path;
    m_error = Error::None;
    return true;
}

bool CDataLog::append(std::string_view text)
{
    if (m_fd < 0)
        return fail(Error::Closed);
    struct stat status {};
    // Lines written to a file removed underneath would vanish with it.
    if (::fstat(m_fd, &status) == 0 && status.st_nlink == 0)
        return fail(Error::Removed);
    const char *at = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, at, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int number = written < 0 ? errno : ENOSPC;
            // No half line stays behind when no one else can have written since.
            if (m_locked && left < text.size())
                (void)::ftruncate(m_fd, status.st_size);
            return fail(Error::WriteFailed, number);
        }
        at += written;
        left -= static_cast<size_t>(written);
    }
    if (::fdatasync(m_fd) != 0)
        return fail(Error::WriteFailed, errno);
    m_error = Error::None;
    return true;
}

void CDataLog::close()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    m_locked = false;
    m_path.clear();
}

bool CDataLog::fail(Error error, int number)
{
    m_error = error;
    m_errno = number;
    const bool appending = error == Error::Closed || error == Error::Removed || error == Error::WriteFailed;
    if (appending && m_report)
        m_report(failureText());
    return false;
}

QString CDataLog::failureText() const
{
    using namespace son_shell_text;
    QString reason;
    switch (m_error) {
    case Error::Closed: reason = QString::fromUtf8(kDataLogClosed); break;
    case Error::Removed: reason = QString::fromUtf8(kDataLogRemoved); break;
    default: reason = QString::fromLocal8Bit(std::strerror(m_errno)); break;
    }
    return QString::fromUtf8(kDataLogAppendFailed).arg(QString::fromStdString(m_lastPath), reason);
}
