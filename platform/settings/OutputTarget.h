// Where a written result may go. Results are normally written to a
// temporary file and renamed over the target, so a reader never sees half a
// file; that must not happen to a device, FIFO, socket or symbolic link.
#pragma once

#include <string>

namespace orux::settings {

// True when path must be written into instead of replaced: an existing
// device, FIFO or socket (/dev/full, a named pipe), or a symbolic link
// (/dev/stdout, a user's link to a file). A rename would replace the node or
// the link itself, and as root even /dev/null.
bool isStreamTarget(const std::string &path);

} // namespace orux::settings
