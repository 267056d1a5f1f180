// sfanalyze levels against sox's own statistics of the same files, and the
// tables as CSV and JSON with a decimal point under a comma locale.
#include "BatchFolder.h"
#include "CommaLocale.h"
#include "ConfigHome.h"
#include "SoundFixtures.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <sstream>

namespace {

std::string quoted(const std::string &path) { return "'" + path + "'"; }

// The values of one row of `sox FILE -n stats` (one per channel, or the
// single column of a mono file), e.g. label "Pk lev dB".
std::vector<double> soxStat(const std::string &stats, const std::string &label, int channels)
{
    // Looks for the first line that starts with the label and reads the numbers behind it. Without
    // such a line the result is empty, which for the peak stops the test before a channel is
    // indexed.
    for (const std::string &line : lines(stats)) {
        if (!line.starts_with(label))
            continue;
        std::istringstream in(line.substr(label.size()));
        std::vector<double> values;
        for (std::string value; in >> value;)
            values.push_back(value == "-inf" ? -INFINITY : std::stod(value));
        // With several channels sox puts an overall value first, which is dropped: "-3 -3 -15" for
        // two channels becomes -3 and -15.
        return channels == 1 ? values : std::vector<double>(values.begin() + 1, values.end());
    }
    return {};
}

// Samples at either end of their integer range, counted in sox's own
// decoding of the file as 32-bit integers.
std::vector<std::int64_t> clippedBySox(const std::string &path, int bits, int channels)
{
    const std::string raw = tempPath("decoded.s32");
    // The raw file has no header, only 32-bit samples in the machine's byte order with the
    // channels interleaved, so it can be copied straight into integers.
    EXPECT_EQ(std::system(("sox " + quoted(path) + " -t s32 " + quoted(raw)).c_str()), 0);
    const std::string bytes = readWholeFile(raw);
    // The largest value of the file's own depth, moved to the top of 32 bits: for 8 bits 127 << 24
    // = 2130706432, for 16 bits 32767 << 16 = 2147418112. The smallest value lands on INT32_MIN at
    // every depth, so it needs no such step.
    const std::int64_t top = ((std::int64_t{1} << (bits - 1)) - 1) << (32 - bits);
    std::vector<std::int64_t> counts(static_cast<size_t>(channels));
    for (std::size_t k = 0; k + 4 <= bytes.size(); k += 4) {
        std::int32_t v;
        std::memcpy(&v, bytes.data() + k, 4);
        // Samples take turns by channel: in a stereo file bytes 0 to 3 count for channel 0, bytes
        // 4 to 7 for channel 1. The comparison adds 1 or 0.
        counts[k / 4 % static_cast<size_t>(channels)] += v >= top || v == INT32_MIN;
    }
    return counts;
}

TEST(SfAnalyzeLevels, EqualSoxStatistics)
{
    const std::string folder = freshFolder("levels");
    struct Case {
        const char *name;
        int bits, channels;
        const char *effects; // after "synth 0.5 sine 440"
    };
    // The stereo cases give the second channel a lower level, so swapped channels show. In
    // clipped16 that channel is a halved copy of a clipped one: flat at the peaks, but at half the
    // range and so not counted. In negative8 a peak of about 0.71 shifted by -0.6 passes the lower
    // end only.
    const Case cases[] = {
        {"quiet8.wav", 8, 1, "gain -9"},
        {"stereo16.wav", 16, 2, "remix 1 1v0.25"},
        {"dc24.wav", 24, 1, "gain -10 dcshift 0.2"},
        {"clipped16.wav", 16, 2, "gain +6 remix 1 1v0.5"},
        {"clipped24.aif", 24, 1, "gain +3"},
        {"negative8.wav", 8, 1, "gain -3 dcshift -0.6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + "/" + c.name;
        const std::string make = "sox -V1 -n -r 8000 -c " + std::to_string(c.channels) + " -b " + std::to_string(c.bits) + " " + quoted(path) +
                                 " synth 0.5 sine 440 " + c.effects + " 2>/dev/null";
        ASSERT_EQ(std::system(make.c_str()), 0) << make;
        // sox prints its statistics on standard error, so they are read from stats.err.
        const ToolRun stats = runTool("sox", quoted(path) + " -n stats");
        const ToolRun run = runTool(SFANALYZE, "levels " + quoted(path));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> rows = lines(run.out);
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.channels) + 1);
        EXPECT_EQ(rows[0], "channel\tpeak_db\trms_db\tdc_offset\tclipped");
        const auto peak = soxStat(stats.err, "Pk lev dB", c.channels);
        const auto rms = soxStat(stats.err, "RMS lev dB", c.channels);
        const auto dc = soxStat(stats.err, "DC offset", c.channels);
        const auto clipped = clippedBySox(path, c.bits, c.channels);
        // Has to hold before the loop indexes the values by channel.
        ASSERT_EQ(peak.size(), static_cast<size_t>(c.channels)) << stats.err;
        for (int ch = 0; ch < c.channels; ++ch) {
            const std::vector<std::string> row = fields(rows[static_cast<size_t>(ch) + 1]);
            EXPECT_EQ(row[0], std::to_string(ch));
            // sox prints two decimals of dB and six of the offset.
            EXPECT_NEAR(std::stod(row[1]), peak[ch], 0.0051) << "peak, channel " << ch;
            // Half of the last printed digit is 0.005 dB, and the rest is slack for the
            // comparison; the offset below works the same way with 0.0000005.
            EXPECT_NEAR(std::stod(row[2]), rms[ch], 0.0051) << "RMS, channel " << ch;
            EXPECT_NEAR(std::stod(row[3]), dc[ch], 5.1e-7) << "DC offset, channel " << ch;
            // Counts are whole numbers and have to match exactly.
            EXPECT_EQ(std::stoll(row[4]), clipped[static_cast<size_t>(ch)]) << "clipped, channel " << ch;
        }
    }
}

class SfAnalyzeFormats : public ConfigHome {};

// The same numbers in all three formats, each parsed as its readers would,
// with the tool running under a locale whose decimal separator is a comma.
TEST_F(SfAnalyzeFormats, CsvAndJsonCarryTheTableWithADecimalPoint)
{
    const std::string folder = freshFolder("formats");
    // Made before the comma locale is set: std::to_string follows the C locale, and sox would be
    // handed 0,250000 seconds.
    const std::string input = soxTone(folder, "tone.wav", 1234.5, 0.25);
    const CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "cannot build a de_DE locale (Debian package locales)";
    // The locale set inside the test process does not pass to a child, so the tool gets its own
    // through the environment, where LC_ALL overrides the other locale variables.
    const std::string env = "env LC_ALL=de_DE.UTF-8 ";
    struct Case {
        const char *args;
        std::vector<std::string> columns;
    };
    // The names serve twice, as the header of the CSV and as the keys of each JSON object.
    const Case cases[] = {
        {"spectrum --lfft 64 --window 3 --cepsmooth 900", {"bin", "frequency_hz", "level", "smoothed"}},
        {"sonagram --lfft 64 --width 7", {"column", "frame", "rms_db"}},
        {"levels", {"channel", "peak_db", "rms_db", "dc_offset", "clipped"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args);
        const std::string args = std::string(c.args) + " " + quoted(input);
        const std::vector<std::string> tsv = lines(runTool(env + SFANALYZE, args).out);
        const std::vector<std::string> csv = lines(runTool(env + SFANALYZE, args + " --format csv").out);
        const QJsonDocument json = QJsonDocument::fromJson(
            QByteArray::fromStdString(runTool(env + SFANALYZE, args + " --format json").out));
        ASSERT_TRUE(json.isArray());
        ASSERT_GT(tsv.size(), 1u);
        // Whole numbers look the same under either locale, so a row without a fraction would prove
        // nothing.
        EXPECT_NE(tsv[1].find('.'), std::string::npos) << "a row with fractions, to show the point";
        ASSERT_EQ(csv.size(), tsv.size());
        // JSON has no header row, hence one element fewer; table row r is element r - 1 below.
        ASSERT_EQ(static_cast<size_t>(json.array().size()), tsv.size() - 1);
        EXPECT_EQ(fields(csv[0], ','), c.columns);
        for (std::size_t r = 1; r < tsv.size(); ++r) {
            const std::vector<std::string> expected = fields(tsv[r]);
            // A decimal comma in the CSV would split a number in two and change the number of
            // fields.
            EXPECT_EQ(fields(csv[r], ','), expected);
            const QJsonObject object = json.array()[static_cast<qsizetype>(r - 1)].toObject();
            // The lookup below gives 0 for an absent key, which would pass where the table holds
            // 0; the count helps to catch that.
            ASSERT_EQ(static_cast<size_t>(object.size()), c.columns.size());
            for (std::size_t k = 0; k < c.columns.size(); ++k) {
                double value = 0.0;
                const char *end = expected[k].data() + expected[k].size();
                // from_chars ignores the locale and reads only a point. It has to use up the whole
                // field: on "0,5" it would stop at the comma and fail here, where std::stod could
                // accept it under this locale.
                ASSERT_EQ(std::from_chars(expected[k].data(), end, value).ptr, end) << expected[k];
                EXPECT_EQ(object.value(QString::fromStdString(c.columns[k])).toDouble(), value)
                    << c.columns[k] << " row " << r;
            }
        }
    }
}

} // namespace
