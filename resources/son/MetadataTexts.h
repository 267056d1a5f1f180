// Texts of what a sound file carries besides its samples, as the file's
// information lists it after the sound record, and the colour of the cue
// marks in the waveform view and the head bar.
#pragma once

namespace son_metadata {

// Each group starts on a line of its own after an empty line; each value is
// one line "label:\tvalue".
inline constexpr const char *kGroupStart = "\n\n";
inline constexpr const char *kLineStart = "\n";
inline constexpr const char *kLabelEnd = ":\t";

inline constexpr const char *kBextGroup = "Broadcast wave";
inline constexpr const char *kDescription = "Description";
inline constexpr const char *kOriginator = "Originator";
inline constexpr const char *kOriginatorReference = "Reference";
inline constexpr const char *kOrigination = "Origination";
// Time reference: the frame count, then the time of day it stands for.
inline constexpr const char *kTimeReference = "Time reference";
inline constexpr const char *kTimeReferenceValue = "%llu (%s)";
inline constexpr const char *kTimeOfDay = "%02llu:%02u:%02u.%03u";

inline constexpr const char *kIxmlGroup = "iXML";
inline constexpr const char *kInfoGroup = "Info";
inline constexpr const char *kGuanoGroup = "GUANO";

// Labels of the element names and four-character ids the user knows; other
// ids are shown as they stand.
struct FieldLabel {
    const char *key;
    const char *label;
};
inline constexpr FieldLabel kIxmlLabels[] = {
    {"PROJECT", "Project"}, {"SCENE", "Scene"}, {"TAKE", "Take"}, {"NOTE", "Note"}};
inline constexpr FieldLabel kInfoLabels[] = {
    {"INAM", "Title"}, {"IART", "Artist"}, {"ICMT", "Comment"}, {"ICRD", "Date"}};

// Cue points: id, frame, time in seconds, then label and note.
inline constexpr const char *kCueGroup = "Cues";
inline constexpr const char *kCueLine = "Cue %u:\t%lld (%gs)";
inline constexpr const char *kCueTextSeparator = "\t";

// Cue marks: a thin vertical line over the plot and the label at its top.
inline constexpr unsigned kCueMarkRgb = 0x0000C0; // dark blue
inline constexpr int kCueLabelGap = 2;             // pixels right of the line

} // namespace son_metadata
