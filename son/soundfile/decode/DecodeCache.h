// The folder of decoded copies: a compressed or companded original is
// decoded once into a WAVE (or RF64) file that the readers then read in
// place, named by the original's path and key (DecodeKey.h). A copy is
// written under a temporary name, synced and renamed, so a copy that exists
// is whole. The copies together stay below a size limit; the least recently
// used go first. Pure (no Qt). find and decode may run on any one thread at a
// time per cache object; DecodeControl is shared with the UI thread.
#pragma once

#include "DecodeKey.h"
#include "SndfileSource.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

// Shared between a decoding thread and whoever watches it.
struct DecodeControl {
    std::atomic<bool> cancel{false};        // set to stop; the copy is then removed
    std::atomic<int64_t> framesDone{0};     // frames decoded so far
    std::atomic<int64_t> framesAnnounced{0}; // the original's frame count, 0 when unknown
};

enum class DecodeStatus {
    Done,         // entry is the whole copy
    Undecodable,  // libsndfile refused the original or found it damaged
    WriteFailed,  // the copy could not be written (a full disk, no folder, too large)
    Cancelled,    // stopped through DecodeControl::cancel
};

struct DecodeResult {
    DecodeStatus status = DecodeStatus::Undecodable;
    std::string entry;  // full path of the copy when Done
    std::string reason; // for "Cannot open NAME: reason" when not Done
    SourceFormatName source;
};

class DecodeCache {
public:
    // folder is created when missing; limitBytes bounds all copies together.
    explicit DecodeCache(std::string folder, int64_t limitBytes);

    // $XDG_CACHE_HOME/Orux/decoded, $HOME/.cache/Orux/decoded without it.
    static std::string defaultFolder();

    const std::string &folder() const { return m_folder; }

    // The copy of path with this key when one exists (its last use becomes now).
    std::optional<std::string> find(const std::string &path, const DecodeKey &key) const;

    // Decodes the original open in fd (named path, with this key) into a new
    // copy; older copies of path (and temporary ones abandoned over an hour
    // ago) are removed first, and the least recently
    // used copies of other files after it, while the folder passes the limit.
    DecodeResult decode(int fd, const std::string &path, const DecodeKey &key, DecodeControl &control) const;

private:
    void removeCopiesOf(const std::string &path) const;
    void evictBeyondLimit(const std::string &keep) const;

    std::string m_folder;
    int64_t m_limitBytes;
};
