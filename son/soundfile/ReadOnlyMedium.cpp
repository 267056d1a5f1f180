/*
 * Judges from a mount's flags and file-system type whether it is read-only.
 */
#include "ReadOnlyMedium.h"

#include <sys/statfs.h>
#include <sys/statvfs.h>

namespace {

constexpr long kIso9660Magic = 0x9660;
constexpr long kUdfMagic = 0x15013346;

} // namespace

bool isReadOnlyMount(unsigned long statvfsFlags, long fileSystemType)
{
    // The two optical types count even when the mount lacks the read-only flag.
    return (statvfsFlags & ST_RDONLY) != 0 || fileSystemType == kIso9660Magic || fileSystemType == kUdfMagic;
}

bool isReadOnlyMedium(const char *path)
{
    struct statvfs volume {};
    struct statfs system {};
    // Both queries must succeed; otherwise the answer is false.
    if (statvfs(path, &volume) != 0 || statfs(path, &system) != 0)
        return false;
    return isReadOnlyMount(volume.f_flag, static_cast<long>(system.f_type));
}
