// The format of a headerless (raw) file as the raw-format dialog edits it,
// the dialog's rules for its fields, and how an accepted format fills the
// sound record. No widgets; any thread.
#pragma once

#include "SfRecord.h"

#include <QString>
#include <cstdint>
#include <optional>

struct RawFormat {
    int32_t sr = 0;   // sampling rate, Hz
    int32_t nch = 0;  // channels
    int32_t bps = 0;  // bytes per sample
    int32_t ofs = 0;  // data offset, bytes
    bool msb = false; // samples stored most significant byte first
};

// The dialog's whole-number fields, in the order they are checked.
enum class RawField { Rate, Channels, SampleBytes, DataOffset };
inline constexpr int kRawFieldCount = 4;

// The texts typed into the dialog.
struct RawFormatInput {
    QString fields[kRawFieldCount]; // indexed by RawField
    bool msb = false;
};

// The first field that breaks its rule, with the message the dialog shows
// while it stays open: not a whole number, or outside its range (rate at
// least 1, channels 1 to 65535, bytes per sample 1 to 4, offset at least 0).
struct RawFieldProblem {
    RawField field;
    QString message;
};

// The dialog's initial values: the record's sr, nch, bps, ofs, and "MSB"
// when fmt has SF_SWAP.
RawFormat rawFormatOf(const SfRecord &rec);

// The texts showing format in the dialog's fields.
RawFormatInput rawFormatInput(const RawFormat &format);

// Checks the fields in order; the accepted format, or the first problem.
std::optional<RawFieldProblem> checkRawFormat(const RawFormatInput &input, RawFormat &accepted);

// Fills rec from an accepted format and the file's size in bytes: sr, nch,
// bps, ofs, bpf = bps * nch, len = (fileBytes - ofs) / bpf (0 when the
// offset lies past the end), fmt = SF_PCM, plus SF_SWAP
// for "MSB". 8-bit raw samples stay offset binary.
void applyRawFormat(SfRecord &rec, const RawFormat &format, int64_t fileBytes);
