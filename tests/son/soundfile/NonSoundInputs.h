// Paths named as sound files that name none: a folder, a FIFO, a device, a
// missing and an unreadable file, an empty file and a WAVE file of no
// frames, each with the reason the programs give for it. Made in TMPDIR.
#pragma once

#include <string>
#include <vector>

struct NonSoundInput {
    const char *why;
    std::string path;
    std::string reason;    // after "Cannot open PATH: "
    bool noFrames = false; // a regular file that opens but gives no frames
    bool isFifo = false;   // a reader that waits for a writer would hang here
};

// The unreadable file only when permissions stop this process (not root).
std::vector<NonSoundInput> makeNonSoundInputs();
