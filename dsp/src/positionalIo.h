// Whole transfers at absolute byte offsets, never touching a file position.
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace orux::dsp {

// Reads up to size bytes at offset, retrying short reads and interruptions
// until size bytes or the end of the file. Returns the bytes read, or -1 when
// the first read fails (errno set).
ssize_t readAt(int fd, void *buffer, size_t size, off_t offset);

// Writes size bytes at offset, retrying short writes and interruptions.
// Returns the bytes written, or -1 when the first write fails (errno set).
ssize_t writeAt(int fd, const void *data, size_t size, off_t offset);

} // namespace orux::dsp
