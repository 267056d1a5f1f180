/*
 * Stores and reloads a computed overview in a file next to the sound. Loading trusts the values
 * only if the header's magic and key fields match the sound's present state. A full store replaces
 * the file as a whole, while a change of display method overwrites just one header field, leaving
 * key and values intact.
 */
#include "OverviewCache.h"

#include "ReadOnlyMedium.h"
#include "SfRecord.h"
#include "SoundFileTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <bit>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "the cache is written as the host stores it");

constexpr int kHeaderBytes = 24;
// The method follows the magic and two 32-bit fields, 4 + 4 + 4 bytes; this must change together
// with the struct's order.
constexpr qint64 kMethodOffset = 12;

struct Header {
    char magic[4];
    int32_t modified;
    int32_t valuesPerChannel;
    int32_t method;
    int32_t ofs;
    uint32_t fmt;
};
static_assert(sizeof(Header) == kHeaderBytes);

// Widening first keeps the product in 64 bits. Two channels of 7680 values take 2 * 7680 * 4 =
// 61440 bytes.
qint64 valueBytes(const OverviewCacheKey &key, int nch)
{
    return qint64{nch} * key.valuesPerChannel * qint64{sizeof(float)};
}

} // namespace

QString overviewCacheName(const QString &soundPath)
{
    const QFileInfo sound(soundPath);
    const QString fileName = sound.fileName();
    // Only the last dot counts: "take.1.wav" has the base "take.1", while ".wav" keeps its whole
    // name.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A leading dot starts a hidden name, not an extension.
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    // The folder part is cut from the given path as written, so a relative path stays relative and
    // the comparison below works on like forms.
    const QString dir = soundPath.left(soundPath.size() - fileName.size());
    const QString cache = dir + base + u'.' + QString::fromUtf8(soundfile_text::kCacheExtension);
    return cache == soundPath ? QString() : cache;
}

std::optional<int32_t> loadOverviewCache(const QString &cacheName, const OverviewCacheKey &key, int nch,
                                         float *values)
{
    QFile file(cacheName);
    Header header{};
    if (cacheName.isEmpty() || !file.open(QIODevice::ReadOnly) ||
        file.read(reinterpret_cast<char *>(&header), kHeaderBytes) != kHeaderBytes)
        return std::nullopt;
    const bool matches = std::memcmp(header.magic, soundfile_text::kCacheMagic, 4) == 0 &&
                         header.modified == key.modified && header.valuesPerChannel == key.valuesPerChannel &&
                         header.ofs == key.ofs && header.fmt == key.fmt;
    const qint64 bytes = valueBytes(key, nch);
    // The header is checked first, so a mismatch leaves the buffer untouched. A file that ends
    // early may have filled part of it, and the caller must then recompute everything.
    if (!matches || file.read(reinterpret_cast<char *>(values), bytes) != bytes)
        return std::nullopt;
    // A cache written by something else may hold any number there; the head
    // bar knows only these two.
    return header.method == kHeadMethodRms ? kHeadMethodRms : kHeadMethodWave;
}

bool storeOverviewCache(const QString &cacheName, const OverviewCacheKey &key, int nch, const float *values)
{
    if (cacheName.isEmpty())
        return false;
    Header header{};
    std::memcpy(header.magic, soundfile_text::kCacheMagic, 4);
    header.modified = key.modified;
    header.valuesPerChannel = key.valuesPerChannel;
    header.method = kHeadMethodWave;
    header.ofs = key.ofs;
    header.fmt = key.fmt;
    QSaveFile file(cacheName);
    const qint64 bytes = valueBytes(key, nch);
    // Each step runs only if the one before succeeded. Without the commit, the temporary file is
    // discarded and an existing cache stays as it was.
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char *>(&header), kHeaderBytes) == kHeaderBytes &&
           file.write(reinterpret_cast<const char *>(values), bytes) == bytes && file.commit();
}

bool storeOverviewMethod(const QString &cacheName, int32_t method)
{
    QFile file(cacheName);
    char magic[4];
    // Opening with ExistingOnly prevents creating a file that would hold nothing but a method. The
    // magic is checked before the write, so a foreign file of that name is not altered.
    return !cacheName.isEmpty() && !isReadOnlyMedium(QFile::encodeName(cacheName).constData()) && file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) &&
           file.read(magic, 4) == 4 && std::memcmp(magic, soundfile_text::kCacheMagic, 4) == 0 &&
           file.seek(kMethodOffset) &&
           file.write(reinterpret_cast<const char *>(&method), sizeof method) == sizeof method;
}
