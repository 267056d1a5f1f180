// Text of a metadata field as one displayable line. Pure; any thread.
#pragma once

#include <cstddef>
#include <string>

// The bytes up to the first NUL (or size), as UTF-8 with each invalid
// sequence replaced by U+FFFD, control characters (line breaks too) turned
// into spaces, and leading and trailing spaces removed.
std::string metadataLine(const unsigned char *bytes, size_t size);
std::string metadataLine(const std::string &bytes);
