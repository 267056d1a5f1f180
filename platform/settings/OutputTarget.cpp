#include "OutputTarget.h"

#include <sys/stat.h>

namespace orux::settings {

bool isStreamTarget(const std::string &path)
{
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0)
        return false;
    return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

} // namespace orux::settings
