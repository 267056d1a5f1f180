// Opening a path named as a sound file. Only a regular file is opened: a
// folder's or a device's bytes are never taken for sound, and a pipe or a
// device never makes the caller wait. The reason comes from strerror, so
// call from one thread at a time (the UI thread, a tool's main).
#pragma once

#include <string>

struct SfOpenedFile {
    int fd = -1;        // read-only, close-on-exec; -1 when refused
    std::string reason; // why it was refused, for sfCannotOpenMessage
    int error = 0;      // its errno; 0 for a pipe, a device or a socket
};

SfOpenedFile sfOpenRegularFile(const char *path);

// "Cannot open PATH: REASON", path and reason in the file system's encoding.
std::string sfCannotOpenMessage(const std::string &path, const std::string &reason);
