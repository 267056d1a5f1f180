// The decode cache of compressed and companded sound files: where it lives,
// how large it may grow, and what the user reads while a file is decoded or
// when it cannot be.
#pragma once

#include <cstdint>

namespace son_decode {

// Below $XDG_CACHE_HOME (default ~/.cache): one WAVE or RF64 file per decoded
// original.
inline constexpr const char *kCacheFolder = "Orux/decoded";
inline constexpr const char *kCacheHomeFallback = ".cache";
inline constexpr const char *kEntryExtension = ".wav";
inline constexpr const char *kTemporarySuffix = ".part";

// Together the entries stay below this; the least recently used go first.
// Room for the copy of a ten-hour stereo 24-bit 48 kHz take (10.4 GB), the
// longest a field recorder's card usually holds; a larger copy is refused.
inline constexpr int64_t kCacheLimitBytes = int64_t{16} << 30;

// Progress dialog of the first open.
inline constexpr const char *kDecodingLabel = "Decoding %s ...";
inline constexpr const char *kDecodingCancel = "Cancel";
inline constexpr const char *kDecodingTitle = "Opening Sound File";
inline constexpr int kProgressSteps = 1000;

// Reasons after "Cannot open NAME: ".
inline constexpr const char *kUndecodable = "It cannot be decoded (%s)";
inline constexpr const char *kCacheWriteFailed = "Its decoded samples cannot be stored in %s (%s)";
inline constexpr const char *kCacheTooSmall =
    "Its decoded samples (over %lld MB) do not fit in the decode cache of %lld MB";
inline constexpr const char *kCacheUnreadable = "Its decoded samples in %s cannot be read";

// What a tool prints on a terminal while it decodes.
inline constexpr const char *kToolDecoding = "decoding %s ...\n";

} // namespace son_decode
