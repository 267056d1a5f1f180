// The overview cache beside a sound file: "<path without extension>.sfv",
// a 24-byte little-endian header ("SFV1", the sound file's modification
// time, values per channel, head-bar method, data offset, format flags)
// followed by the overview buffer as floats. UI thread, one file at a time.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// What a cache must match to stand for the sound file as it is now.
struct OverviewCacheKey {
    int32_t modified = 0;       // sound file's modification time, seconds since 1970
    int32_t valuesPerChannel = 0; // 4W
    int32_t ofs = 0;            // the record's data offset
    uint32_t fmt = 0;           // the record's format flags
};

// The cache's path for the sound file at soundPath; empty when that would
// be the sound file itself (a raw file named *.sfv).
QString overviewCacheName(const QString &soundPath);

// Reads nch * valuesPerChannel floats into values when the cache exists and
// its header matches key (the stored method is not compared) and returns
// the stored head-bar method (kHeadMethodWave for a value other than the
// two methods); nothing when it does not load.
std::optional<int32_t> loadOverviewCache(const QString &cacheName, const OverviewCacheKey &key, int nch,
                                         float *values);

// Writes the header (method kHeadMethodWave) and nch * valuesPerChannel
// values to a temporary file beside the cache and renames it into place, so
// a reader never sees half a cache. false when that failed (nothing changed).
bool storeOverviewCache(const QString &cacheName, const OverviewCacheKey &key, int nch, const float *values);

// Rewrites the head-bar method of an existing cache in place (the head bar's
// display-method command); false when there is no cache with the right
// magic, it lies on a read-only medium or it cannot be written.
bool storeOverviewMethod(const QString &cacheName, int32_t method);
