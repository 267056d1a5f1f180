// Where a written result may go. Results are normally written to a
// temporary file and renamed over the target, so a reader never sees half a
// file; that must not happen to a device, FIFO or socket.
#pragma once

#include <string>

namespace orux::settings {

// True when path names an existing device, FIFO or socket (/dev/stdout,
// /dev/full, a named pipe). Such a target is written into directly: a rename
// would replace the node itself, and as root even /dev/null.
bool isStreamTarget(const std::string &path);

} // namespace orux::settings
