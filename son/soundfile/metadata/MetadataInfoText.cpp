/*
 * Renders a FileMetadata as labelled lines, appended group by group to a single string in a fixed
 * order. Labels, separators and printf formats come from the resource header, and a field with an
 * empty value gets no line. The sampling rate is passed down to the two groups that hold frame
 * positions, the broadcast-wave time reference and the cues.
 */
#include "MetadataInfoText.h"

#include "resources/son/MetadataTexts.h"

#include <cstdio>
#include <span>

using namespace son_metadata;

namespace {

// snprintf cuts the result at 127 characters, so only short numeric texts go through here;
// descriptions, labels and notes from the file are appended directly.
template <typename... Args>
std::string formatted(const char *format, Args... args)
{
    char text[128];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

void addLine(std::string &out, const std::string &label, const std::string &value)
{
    if (!value.empty())
        out += kLineStart + label + kLabelEnd + value;
}

// An unknown key is its own label. The pointer then refers into key, so it is valid only while key
// lives unchanged.
const char *labelOf(const std::string &key, std::span<const FieldLabel> labels)
{
    for (const FieldLabel &known : labels) {
        if (key == known.key)
            return known.label;
    }
    return key.c_str();
}

void addFields(std::string &out, const char *group, const std::vector<MetaField> &fields,
               std::span<const FieldLabel> labels)
{
    if (fields.empty())
        return;
    out += kGroupStart + std::string(group);
    for (const MetaField &field : fields)
        addLine(out, labelOf(field.key, labels), field.value);
}

void addBext(std::string &out, const BextInfo &bext, int32_t sr)
{
    out += kGroupStart + std::string(kBextGroup);
    addLine(out, kDescription, bext.description);
    addLine(out, kOriginator, bext.originator);
    addLine(out, kOriginatorReference, bext.originatorReference);
    // The blank joins date and time only when both exist; with neither, the value is empty and
    // addLine drops the line.
    const std::string space = !bext.originationDate.empty() && !bext.originationTime.empty() ? " " : "";
    addLine(out, kOrigination, bext.originationDate + space + bext.originationTime);
    const std::string timeOfDay = timeOfDayText(bext.timeReference, sr);
    // Without a usable sampling rate the time of day is empty and the bare frame count is shown.
    addLine(out, kTimeReference,
            timeOfDay.empty() ? std::to_string(bext.timeReference)
                              : formatted(kTimeReferenceValue, static_cast<unsigned long long>(bext.timeReference),
                                          timeOfDay.c_str()));
}

void addCues(std::string &out, const std::vector<CuePoint> &cues, int32_t sr)
{
    if (cues.empty())
        return;
    out += kGroupStart + std::string(kCueGroup);
    for (const CuePoint &cue : cues) {
        out += kLineStart + formatted(kCueLine, cue.id, static_cast<long long>(cue.frame),
                                      sr > 0 ? double(cue.frame) / sr : 0.0);
        for (const std::string *text : {&cue.label, &cue.note}) {
            if (!text->empty())
                out += kCueTextSeparator + *text;
        }
    }
}

} // namespace

std::string timeOfDayText(uint64_t frames, int32_t sr)
{
    if (sr < 1)
        return {};
    const auto rate = static_cast<uint64_t>(sr);
    const uint64_t seconds = frames / rate;
    // The remainder is below 2^31, so multiplying by 1000 first cannot overflow 64 bits. At 48000
    // Hz, 172860000 frames are 3601 s with 12000 left over, which gives 250 ms and so 1 h 0 min
    // 1.250 s.
    const auto millis = static_cast<unsigned>(frames % rate * 1000 / rate);
    return formatted(kTimeOfDay, static_cast<unsigned long long>(seconds / 3600), unsigned(seconds / 60 % 60),
                     unsigned(seconds % 60), millis);
}

std::string metadataInfoText(const FileMetadata &metadata, int32_t sr)
{
    std::string out;
    if (metadata.bext)
        addBext(out, *metadata.bext, sr);
    addFields(out, kIxmlGroup, metadata.ixml, kIxmlLabels);
    addFields(out, kInfoGroup, metadata.info, kInfoLabels);
    addFields(out, kGuanoGroup, metadata.guano, {});
    addCues(out, metadata.cues, sr);
    return out;
}
