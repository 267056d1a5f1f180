/*
 * Names a file's format from its record. A decoded original supplies its own container and codec;
 * otherwise the container comes from the first 12 bytes and the codec from the sample width.
 * sampleFormat describes the samples as read in both cases.
 */
#include "SoundInfo.h"

#include "HeaderFields.h"
#include "toolkit/SfChannelReader.h"

namespace {

// The container of an uncompressed file, from its first bytes.
std::string containerOf(int fd)
{
    unsigned char head[12] = {};
    // A file shorter than 12 bytes, like an unknown tag, gives an empty container.
    if (!readExactly(fd, head, sizeof head, 0))
        return {};
    if (isTag(head, "RIFF"))
        return "WAVE";
    if (isTag(head, "RF64") || isTag(head, "BW64"))
        return std::string(reinterpret_cast<const char *>(head), 4);
    if (isTag(head, "riff"))
        return "Wave64";
    // The form type stands at byte 8, after the tag and a 4-byte size.
    if (isTag(head, "FORM"))
        return isTag(head + 8, "AIFC") ? "AIFF-C" : "AIFF";
    if (isTag(head, ".snd"))
        return "AU";
    return {};
}

std::string sampleFormatOf(const SfRecord &rec)
{
    const std::string bits = std::to_string(8 * rec.bps) + "-bit ";
    if (rec.fmt & SF_FLOAT)
        return bits + "float";
    // Only one-byte samples can be unsigned; bps 2 gives "16-bit signed".
    if (rec.bps == 1 && !(rec.fmt & SF_SIGNED8))
        return bits + "unsigned";
    return bits + "signed";
}

} // namespace

SoundFormat soundFormat(const ToolSoundFile &file)
{
    const SfRecord &rec = file.head.record();
    SoundFormat format;
    format.sampleFormat = sampleFormatOf(rec);
    if (!file.source.container.empty()) {
        format.container = file.source.container;
        format.codec = file.source.codec;
        return format;
    }
    format.container = containerOf(rec.fd);
    format.codec = std::to_string(8 * rec.bps) + "-bit" + ((rec.fmt & SF_FLOAT) ? " float" : "");
    return format;
}
