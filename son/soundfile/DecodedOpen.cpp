/*
 * Swaps a compressed file's descriptor in the record for that of its decoded copy. The file is
 * identified and keyed first, then looked up in the cache, and the runner is called only on a
 * miss. Whether found or fresh, the copy goes through the same header detection as an ordinary
 * sound file. The record changes only once that has succeeded.
 */
#include "DecodedOpen.h"

#include "FormatDetection.h"
#include "decode/CompressedIdentity.h"
#include "resources/son/DecodeCacheTexts.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Text beyond 511 bytes is cut off, so a very long path shortens the message.
std::string unreadable(const std::string &entry)
{
    char text[512];
    std::snprintf(text, sizeof text, son_decode::kCacheUnreadable, entry.c_str());
    return text;
}

std::string undecodable(const std::string &why)
{
    char text[512];
    std::snprintf(text, sizeof text, son_decode::kUndecodable, why.c_str());
    return text;
}

// Reads the copy at entry into rec; false leaves rec as it was.
bool readCopy(SfRecord &rec, const std::string &entry)
{
    const int fd = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Detection writes into its record even when it fails, so it works on a duplicate. The
    // duplicate also carries over the original's name.
    SfRecord copy = rec;
    copy.fd = fd;
    if (detectFormat(copy).outcome != SfRecognition::Recognised) {
        ::close(fd);
        return false;
    }
    // The original is closed only now; on the failure paths above it stays open and still belongs
    // to the caller.
    sfclose(rec.fd);
    rec = copy;
    return true;
}

} // namespace

DecodeResult sfDecodeAtOnce(const DecodeCache &cache, int fd, const std::string &path, const DecodeKey &key)
{
    DecodeControl control;
    return cache.decode(fd, path, key, control);
}

SfDecodeOpen sfOpenThroughDecodeCache(SfRecord &rec, const DecodeCache &cache, const SfDecodeRunner &run)
{
    const CompressedKind kind = identifyCompressed(rec.fd);
    // The key is computed only for a file identified as compressed. Without a key the default
    // result, NotCompressed, is returned.
    const std::optional<DecodeKey> key = kind == CompressedKind::None ? std::nullopt : decodeKeyOf(rec.fd);
    if (!key)
        return {};
    const std::string path = rec.name;
    SfDecodeOpen open;
    std::optional<std::string> entry = cache.find(path, *key);
    if (!entry) {
        const DecodeResult result = run(cache, rec.fd, path, *key);
        switch (result.status) {
        case DecodeStatus::Done:
            entry = result.entry;
            open.decoded = true;
            break;
        case DecodeStatus::Cancelled:
            return {SfDecodeOutcome::Cancelled, {}, false};
        case DecodeStatus::WriteFailed:
            return {SfDecodeOutcome::Failed, result.reason, false};
        // Returning the default result lets the caller go on as if the file were not compressed.
        // Other certain kinds fail with the decoder's reason.
        case DecodeStatus::Undecodable:
            // An AU file keeps its reader's message and the raw dialog; a bare
            // frame sync was not MPEG audio after all.
            if (!certainlyCompressed(kind) || kind == CompressedKind::CompandedAu)
                return {};
            return {SfDecodeOutcome::Failed, undecodable(result.reason), false};
        }
    }
    // A copy that cannot be opened or recognised is deleted, so the next open decodes afresh
    // instead of finding the same entry.
    if (!readCopy(rec, *entry)) {
        ::unlink(entry->c_str()); // never read again
        return {SfDecodeOutcome::Failed, unreadable(*entry), false};
    }
    open.outcome = SfDecodeOutcome::Opened;
    return open;
}

SourceFormatName sfDescribeCompressed(int fd)
{
    std::string reason;
    const std::unique_ptr<SndfileSource> source = SndfileSource::open(fd, reason);
    return source ? source->formatName() : SourceFormatName{};
}
