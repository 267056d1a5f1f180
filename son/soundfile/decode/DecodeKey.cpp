/*
 * Names the decoded copy of an open file from two parts: a hash of its path, shared by the copies
 * of that path, and its stat identity, size and modification time, so a changed original gets a
 * new name.
 */
#include "DecodeKey.h"

#include "resources/son/DecodeCacheTexts.h"

#include <cinttypes>
#include <cstdio>
#include <sys/stat.h>

std::optional<DecodeKey> decodeKeyOf(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    return DecodeKey{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

std::string decodeEntryPrefix(const std::string &path)
{
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : path) {
        // Through unsigned char, so bytes above 127 do not sign-extend into the upper hash bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64 "-", hash);
    return text;
}

std::string decodeEntryName(const std::string &path, const DecodeKey &key)
{
    char text[128];
    std::snprintf(text, sizeof text, "%" PRIx64 "-%" PRIx64 "-%" PRId64 "-%" PRId64 ".%09" PRId64 "%s", key.device,
                  key.inode, key.size, key.mtimeSeconds, key.mtimeNanoseconds, son_decode::kEntryExtension);
    return decodeEntryPrefix(path) + text;
}
