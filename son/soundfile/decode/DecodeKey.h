// What makes a decoded copy belong to its original: the original's path
// (whose older copies go when it changes) and its identity, size and
// modification time (any change makes a new copy). Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct DecodeKey {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;        // bytes
    int64_t mtimeSeconds = 0;
    int64_t mtimeNanoseconds = 0;
};

// The key of the file open in fd; none when fstat fails.
std::optional<DecodeKey> decodeKeyOf(int fd);

// The start of the names of every copy made from path: a hash of the path
// and a dash.
std::string decodeEntryPrefix(const std::string &path);
// The name (no folder) of the copy of path with this key.
std::string decodeEntryName(const std::string &path, const DecodeKey &key);
