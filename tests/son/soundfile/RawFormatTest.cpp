// The raw-format dialog's field rules and what an accepted format makes of
// the record.
#include "RawFormat.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The fields are text, as typed by a user. An empty badField means that the row must be accepted,
// and its message is then not compared.
struct RuleCase {
    const char *why;
    const char *fields[kRawFieldCount]; // rate, channels, bytes per sample, offset
    std::optional<RawField> badField;
    const char *message;
};

// Text that is no integer gets the message without a range, while an integer outside the limits
// gets the one that names them. 4294967296 counts as out of range, so it must not wrap round to a
// valid 0. In the last row all four fields are bad, and only the rate is reported.
const RuleCase kRules[] = {
    {"defaults", {"44100", "2", "2", "0"}, std::nullopt, ""},
    {"spaces around numbers", {" 16000 ", "1", "2", " 100"}, std::nullopt, ""},
    {"bytes per sample 5 keeps the dialog open", {"44100", "2", "5", "0"}, RawField::SampleBytes,
     "Please enter an integer between 1 and 4."},
    {"bytes per sample 0", {"44100", "2", "0", "0"}, RawField::SampleBytes,
     "Please enter an integer between 1 and 4."},
    {"no channels: a frame of 0 bytes", {"44100", "0", "2", "0"}, RawField::Channels,
     "Please enter an integer between 1 and 65535."},
    {"negative channels", {"44100", "-2", "2", "0"}, RawField::Channels,
     "Please enter an integer between 1 and 65535."},
    {"rate 0 would divide every time by zero", {"0", "2", "2", "0"}, RawField::Rate,
     "Please enter an integer between 1 and 2147483647."},
    {"negative offset", {"44100", "2", "2", "-1"}, RawField::DataOffset,
     "Please enter an integer between 0 and 2147483647."},
    {"not a whole number", {"44.1k", "2", "2", "0"}, RawField::Rate, "Please enter an integer."},
    {"empty field", {"44100", "", "2", "0"}, RawField::Channels, "Please enter an integer."},
    {"beyond 32 bits", {"44100", "2", "2", "4294967296"}, RawField::DataOffset,
     "Please enter an integer between 0 and 2147483647."},
    {"the first bad field is reported", {"x", "0", "9", "-5"}, RawField::Rate, "Please enter an integer."},
};

TEST(RawFormatRules, FieldsAreCheckedInOrder)
{
    for (const RuleCase &row : kRules) {
        SCOPED_TRACE(row.why);
        RawFormatInput input;
        for (int k = 0; k < kRawFieldCount; ++k)
            input.fields[k] = QString::fromUtf8(row.fields[k]);
        RawFormat accepted;
        const std::optional<RawFieldProblem> problem = checkRawFormat(input, accepted);
        // Once both sides agree on whether there is a problem, badField can be dereferenced below
        // without a check of its own.
        ASSERT_EQ(problem.has_value(), row.badField.has_value());
        if (problem) {
            EXPECT_EQ(problem->field, *row.badField);
            EXPECT_EQ(problem->message.toStdString(), row.message);
        }
    }
}

TEST(RawFormatRules, AcceptedValuesFillTheRecord)
{
    RawFormatInput input;
    input.fields[0] = "16000";
    input.fields[1] = "1";
    input.fields[2] = "2";
    input.fields[3] = "100";
    input.msb = true;
    RawFormat accepted;
    ASSERT_FALSE(checkRawFormat(input, accepted));
    SfRecord rec;
    // Of 32100 bytes, 100 lie before the data, and the remaining 32000 make 16000 frames of 2
    // bytes.
    applyRawFormat(rec, accepted, 32100);
    EXPECT_EQ(rec.sr, 16000);
    EXPECT_EQ(rec.nch, 1);
    EXPECT_EQ(rec.bps, 2);
    EXPECT_EQ(rec.ofs, 100);
    EXPECT_EQ(rec.bpf, 2);
    EXPECT_EQ(rec.len, 16000);
    // The most significant byte first adds 4 to the format value of 1 that the same kind of data
    // has otherwise.
    EXPECT_EQ(rec.fmt, 5u);
}

// The length is 64 bits wide here, so that a row can expect more frames than 32 bits can count.
struct LengthCase {
    const char *why;
    RawFormat format;
    int64_t fileBytes;
    int64_t len;
    uint32_t fmt;
};

// In the first row a frame takes 2 * 3 = 6 bytes, so 100 bytes give 16 frames and the last 4 bytes
// are dropped. In the second the offset leaves 100 - 500 = -400 bytes, which must become 0 frames
// and not a negative length. In the third the byte order is recorded in the format although single
// bytes have none.
const LengthCase kLengths[] = {
    {"whole frames only", {8000, 2, 3, 0, false}, 100, 16, 1},
    {"offset past the end gives no frames", {8000, 1, 2, 500, false}, 100, 0, 1},
    {"8-bit raw stays offset binary, even MSB", {8000, 1, 1, 0, true}, 10, 10, 5},
    {"length past 32 bits", {8000, 1, 1, 0, false}, int64_t{1} << 33, int64_t{1} << 33, 1},
};

TEST(RawFormatRules, LengthFromTheFileSize)
{
    for (const LengthCase &row : kLengths) {
        SCOPED_TRACE(row.why);
        SfRecord rec;
        applyRawFormat(rec, row.format, row.fileBytes);
        EXPECT_EQ(rec.len, row.len);
        EXPECT_EQ(rec.fmt, row.fmt);
    }
}

// This is the way back from a record to the text of the fields. Each number is different, so two
// fields that changed places would show up, and SF_SWAP alone decides that msb is set.
TEST(RawFormatRules, InitialValuesComeFromTheRecord)
{
    SfRecord rec;
    rec.sr = 8000;
    rec.nch = 3;
    rec.bps = 2;
    rec.ofs = 28;
    rec.fmt = SF_SWAP;
    const RawFormatInput input = rawFormatInput(rawFormatOf(rec));
    EXPECT_EQ(input.fields[0], "8000");
    EXPECT_EQ(input.fields[1], "3");
    EXPECT_EQ(input.fields[2], "2");
    EXPECT_EQ(input.fields[3], "28");
    EXPECT_TRUE(input.msb);
}

} // namespace
