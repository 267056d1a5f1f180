#include "ToolOutput.h"

#include "resources/tools/ToolTexts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string standardOutputFailure()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return {};
    // A write that failed earlier may leave nothing for the flush to fail on.
    return tool_text::kOutputNotWritten + std::string(std::strerror(errno != 0 ? errno : EIO));
}
