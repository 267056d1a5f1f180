// Opening a file that no reader reads in place but that holds compressed or
// companded samples (CompressedIdentity.h): its decoded copy from the decode
// cache is made when missing, then read by the readers in place. The record
// keeps the original's name; its fd becomes the copy's. Pure (no Qt); the
// caller's thread, which may hand the decode itself to a worker (runner).
#pragma once

#include "SfRecord.h"
#include "decode/DecodeCache.h"

#include <functional>
#include <string>

enum class SfDecodeOutcome {
    NotCompressed, // the file says nothing of compression, or it is an AU file the decoder refused: as before
    Opened,        // rec describes the copy
    Failed,        // reason says why, for "Cannot open NAME: reason"
    Cancelled,     // the user stopped the decode; nothing is left behind
};

struct SfDecodeOpen {
    SfDecodeOutcome outcome = SfDecodeOutcome::NotCompressed;
    std::string reason;
    bool decoded = false; // a new copy was made (not taken from the cache)
};

// Runs cache.decode(fd, path, key, control) and returns its result: at once
// (the tools) or on a worker with a progress dialog (the program).
using SfDecodeRunner = std::function<DecodeResult(const DecodeCache &cache, int fd, const std::string &path,
                                                  const DecodeKey &key)>;

// The runner that decodes on the calling thread.
DecodeResult sfDecodeAtOnce(const DecodeCache &cache, int fd, const std::string &path, const DecodeKey &key);

// For rec (name and fd of the original), after the readers found nothing
// they read in place. On Opened the original's descriptor is closed.
SfDecodeOpen sfOpenThroughDecodeCache(SfRecord &rec, const DecodeCache &cache, const SfDecodeRunner &run);

// The original's container and codec as the decoder sees them; empty names
// when it cannot read the file.
SourceFormatName sfDescribeCompressed(int fd);
