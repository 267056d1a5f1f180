// getloc: location texts as frame ranges.
#include "OruxDsp.h"

#include "CommaLocale.h"
#include "TempFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <vector>

namespace {

constexpr int32_t fileFrames = 100000;

struct LocationCase {
    std::string text;
    int32_t begin, end, result;
    const char *why;
};

// A raw 48000 Hz stereo 16-bit file of 100000 frames.
class GetLoc : public testing::Test {
protected:
    void SetUp() override
    {
        conInitHead(&m_h, m_file.path().c_str());
        ASSERT_EQ(sfopen(&m_h, 'r'), 1);
        // A wrong value on purpose. It tests the first call of a test; later calls start from the
        // len that call set.
        m_h.len = -5; // getloc measures the file itself
    }
    // Runs before the members are destroyed, so the descriptor is closed before m_file unlinks the
    // path.
    void TearDown() override { sfclose(m_h.fd); }

    // Reuses m_h from case to case, so begin and end of the previous text are still there and
    // getloc has to set both anew.
    void check(const LocationCase &c)
    {
        SCOPED_TRACE(c.why);
        SCOPED_TRACE("text \"" + c.text + "\"");
        const char *before = c.text.c_str();
        const std::string copy = c.text;
        EXPECT_EQ(getloc(&m_h, c.text.c_str()), c.result);
        EXPECT_EQ(m_h.begin, c.begin);
        EXPECT_EQ(m_h.end, c.end);
        EXPECT_EQ(m_h.len, fileFrames);
        EXPECT_EQ(c.text, copy);
        EXPECT_EQ(c.text.c_str(), before);
    }

    // Four bytes per frame, matching the 2 channels of 2 bytes that conInitHead sets.
    TempFile m_file{std::vector<unsigned char>(4 * fileFrames)};
    SfHeader m_h{};
};

} // namespace

TEST_F(GetLoc, WorkedExamples)
{
    // The expected result is end - begin, negative when the end lies first. At 48000 frames per
    // second 1m30.5s is 90.5 x 48000 = 4344000, and 2s100 is 96000 + 100. A negative start counts
    // back from the end of the file: 100000 - 48000 = 52000.
    const LocationCase cases[] = {
        {"", 0, fileFrames, fileFrames, "empty: whole file"},
        {"_", 0, fileFrames, fileFrames, "lone underscore: whole file"},
        {"1s_2s", 48000, 96000, 48000, "absolute end"},
        {"1s_+0.5s", 48000, 72000, 24000, "length after the start"},
        {"1s_-0.5s", 48000, 24000, -24000, "distance before the start"},
        {"-1s_", fileFrames - 48000, fileFrames, 48000, "negative start counts from the end"},
        {"_2s", 0, 96000, 96000, "missing start"},
        {"2s", 96000, 96000, 0, "no underscore: empty range"},
        {"1h", 172800000, 172800000, 0, "hours"},
        {"1m30.5s", 4344000, 4344000, 0, "parts add up"},
        {"2s100", 96100, 96100, 0, "trailing number is frames"},
    };
    for (const LocationCase &c : cases)
        check(c);
}

TEST_F(GetLoc, TimeTextRules)
{
    // 0.00002 s is 0.96 frames and truncates to 0. For -0.5s_+1s the start is 100000 - 24000 =
    // 76000 and the end 76000 + 48000 = 124000, which is not clipped to the file's 100000 frames.
    const LocationCase cases[] = {
        {"0.5M_1H", 1440000, 172800000, 171360000, "units in upper case"},
        {"480f_960F", 480, 960, 480, "frame unit"},
        {"1.9", 1, 1, 0, "a bare number is whole frames"},
        {"0.00002s", 0, 0, 0, "seconds truncate to whole frames"},
        {"-0.5s_+1s", 76000, 124000, 48000, "range may pass the end"},
        {"_-1s", 0, -48000, -48000, "end before a missing start"},
        {"1s_-2s", 48000, -48000, -96000, "a distance may pass frame 0"},
        {"1s_1s-2s", 48000, -48000, -96000, "a negative absolute end is not counted from the end"},
        {"abc", 0, 0, 0, "not a number"},
        {"x5_s", 0, 0, 0, "junk before digits counts 0"},
        {"3_5_7", 3, 5, 2, "a second underscore ends the number of the end part"},
    };
    for (const LocationCase &c : cases)
        check(c);
}

TEST_F(GetLoc, LongPartsAreCutAt127Characters)
{
    // 125 zeros plus "1s" make exactly 127 characters. One more character in front pushes the s
    // out, and the remaining 1 then counts as a single frame instead of a second.
    const std::string zeros125(125, '0');
    const LocationCase cases[] = {
        // 128 characters: the unit letter is the 128th and is cut off.
        {"0" + zeros125 + "1s", 1, 1, 0, "start part cut before its unit"},
        {"_+" + zeros125 + "1s", 0, 1, 1, "end part cut, sign included"},
        {zeros125 + "1s", 48000, 48000, 0, "127 characters are read whole"},
        {"1s" + std::string(5000, 'x') + "_2s", 48000, 96000, 48000, "the split is found past the cut"},
    };
    for (const LocationCase &c : cases)
        check(c);
}

TEST_F(GetLoc, SaturatesAtThe32BitRange)
{
    // The start -100000h saturates at INT_MIN before the file length is added. The distance to the
    // end is then 2^31, one too many for the result, which stops at INT_MAX.
    const LocationCase cases[] = {
        {"100000h", INT_MAX, INT_MAX, 0, "hours beyond 2^31 frames"},
        {"99999999999999999999", INT_MAX, INT_MAX, 0, "frames beyond the range of long"},
        {"-100000h_", INT_MIN + fileFrames, fileFrames, INT_MAX, "result saturates too"},
        {"1h_+100000h", 172800000, INT_MAX, INT_MAX - 172800000, "relative end"},
        {"1e400s", INT_MAX, INT_MAX, 0, "seconds beyond double"},
        {"nans", 0, 0, 0, "not a number of seconds"},
    };
    for (const LocationCase &c : cases)
        check(c);
}

// Host programs switch to the user's locale; in many of them the decimal
// separator is a comma, yet location texts keep the point.
TEST_F(GetLoc, ReadsDecimalPointsUnderACommaLocale)
{
    // Restores the previous numeric locale on leaving the test, also when it is skipped.
    const CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "cannot build a de_DE locale (Debian package locales)";
    // Under the C locale strtod would stop at the comma and return 0, and the check below would
    // then pass without testing anything.
    EXPECT_EQ(std::strtod("0,5", nullptr), 0.5) << "the comma locale is in force";
    check({"1m30.5s", 4344000, 4344000, 0, "decimal point under a comma locale"});
}

TEST(GetLocFrames, UsesTheDataOffsetAndFrameSize)
{
    // 44 bytes before the data, 1000 frames of 6 bytes and 5 bytes too few for another frame.
    const TempFile file(std::vector<unsigned char>(44 + 6 * 1000 + 5));
    SfHeader h{};
    conInitHead(&h, file.path().c_str());
    // Opened directly, so ofs and bpf are the values set here and not ones sfopen worked out.
    h.fd = ::open(file.path().c_str(), O_RDONLY);
    ASSERT_GE(h.fd, 0);
    h.ofs = 44;
    h.bpf = 6;
    EXPECT_EQ(getloc(&h, "_"), 1000);
    h.bpf = 0; // no frame size: no frames, and no division by zero
    EXPECT_EQ(getloc(&h, ""), 0);
    EXPECT_EQ(h.len, 0);
    sfclose(h.fd);
}
