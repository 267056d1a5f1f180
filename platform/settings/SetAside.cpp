#include "SetAside.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace orux::settings {

namespace {

// Ends "...conf", so the name is never taken for a settings file.
constexpr char kSetAsideMark[] = ".damaged-";
constexpr int kMaxAttempts = 1000;

std::mutex g_reportLock;
SetAsideReport g_report;

std::string stamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool exists(int folderFd, const std::string &name)
{
    struct stat status {};
    return ::fstatat(folderFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Never over another file: with RENAME_NOREPLACE where the file system has
// it, else after looking (the folder lock keeps our own writers out).
bool renameWithoutReplacing(int folderFd, const std::string &from, const std::string &to)
{
    if (::renameat2(folderFd, from.c_str(), folderFd, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (exists(folderFd, to)) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(folderFd, from.c_str(), folderFd, to.c_str()) == 0;
}

} // namespace

SetAsideReport setSetAsideReport(SetAsideReport report)
{
    const std::lock_guard lock(g_reportLock);
    std::swap(g_report, report);
    return report;
}

bool setAside(int folderFd, const std::filesystem::path &folder, const std::string &name,
              std::filesystem::path *keptAs)
{
    if (keptAs)
        keptAs->clear();
    if (!exists(folderFd, name))
        return true;
    const std::string base = name + kSetAsideMark + stamp();
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const std::string target = attempt == 0 ? base : base + '-' + std::to_string(attempt);
        if (renameWithoutReplacing(folderFd, name, target)) {
            ::fsync(folderFd);
            if (keptAs)
                *keptAs = folder / target;
            SetAsideReport report;
            {
                const std::lock_guard lock(g_reportLock);
                report = g_report;
            }
            if (report)
                report(folder / target);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace orux::settings
