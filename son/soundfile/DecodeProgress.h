// The program's first open of a compressed file: the decode runs on a worker
// thread while a progress dialog, modal to the main window, shows how far it
// got; Cancel stops it and leaves no copy behind. UI thread only.
#pragma once

#include "decode/DecodeCache.h"

// An SfDecodeRunner (DecodedOpen.h). Cancelled when the user pressed Cancel,
// even if the worker had just finished.
DecodeResult sfDecodeWithProgress(const DecodeCache &cache, int fd, const std::string &path, const DecodeKey &key);
