// An overview cache ("SFV1") read back for a sound file. The first input
// byte chooses the channel count and whether the file's key is taken from
// the cache's own header (so the fuzzer reaches the value reads) or is a
// fixed one; the rest is the cache file.
#include "FuzzCheck.h"
#include "MemoryFile.h"
#include "OverviewCache.h"
#include "SfRecord.h"

#include <QString>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t kMaxValuesPerChannel = 4 * 16384; // 4W of a wide screen; wider only costs time
constexpr size_t kHeaderBytes = 24;

OverviewCacheKey keyFor(const uint8_t *cache, size_t size, bool fromHeader)
{
    OverviewCacheKey key{1700000000, 4 * 1280, 44, SF_PCM | SF_WAVE};
    if (!fromHeader || size < kHeaderBytes)
        return key;
    OverviewCacheKey stored;
    std::memcpy(&stored.modified, cache + 4, 4);
    std::memcpy(&stored.valuesPerChannel, cache + 8, 4);
    std::memcpy(&stored.ofs, cache + 16, 4);
    std::memcpy(&stored.fmt, cache + 20, 4);
    // The caller's buffer is always 4W values per channel for a real width.
    if (stored.valuesPerChannel < 4 || stored.valuesPerChannel > kMaxValuesPerChannel ||
        stored.valuesPerChannel % 4 != 0)
        return key;
    return stored;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int nch = 1 + (data[0] & 3);
    const OverviewCacheKey key = keyFor(data + 1, size - 1, (data[0] & 4) != 0);
    const MemoryFile file(data + 1, size - 1);
    // Exactly the caller's buffer, so a read past it is caught.
    std::vector<float> values(static_cast<size_t>(nch) * static_cast<size_t>(key.valuesPerChannel));
    const std::optional<int32_t> method =
        loadOverviewCache(QString::fromStdString(file.path()), key, nch, values.data());
    if (method)
        FUZZ_CHECK(*method == kHeadMethodWave || *method == kHeadMethodRms);
    return 0;
}
