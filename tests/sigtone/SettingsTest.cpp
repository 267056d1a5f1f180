// The program's ten settings in the store: written and read back, defaults
// for what is missing or out of range, numbers from texts.
#include "FreshSettings.h"
#include "sigtone/NumberText.h"
#include "sigtone/SigtoneSettings.h"

namespace sigtone {
namespace {

namespace text = sigtone_text;
using SigtoneStore = FreshSettings;

// Every field of a against b.
void expectSame(const SigtoneSettings &a, const SigtoneSettings &b)
{
    // Comparing field by field makes a failure name the setting that differs; a new field needs
    // its own line here.
    EXPECT_EQ(a.DeviceID, b.DeviceID);
    EXPECT_EQ(a.dB, b.dB);
    EXPECT_EQ(a.Freq, b.Freq);
    EXPECT_EQ(a.Mode, b.Mode);
    EXPECT_EQ(a.Signal, b.Signal);
    EXPECT_EQ(a.Sr, b.Sr);
    EXPECT_EQ(a.BlockLength, b.BlockLength);
    EXPECT_EQ(a.Rms, b.Rms);
    EXPECT_EQ(a.Nch, b.Nch);
    EXPECT_EQ(a.Bps, b.Bps);
}

TEST_F(SigtoneStore, AnEmptyStoreGivesTheDefaults)
{
    const SigtoneSettings settings = loadSigtoneSettings();
    expectSame(settings, SigtoneSettings{});
    // Sr and BlockLength hold positions in a list, not Hz or bytes, so the values derived from
    // them are checked as well.
    EXPECT_EQ(settings.sampleRate(), 44100);
    EXPECT_EQ(settings.blockBytes(), 65536);
}

TEST_F(SigtoneStore, EveryValueRoundTrips)
{
    SigtoneSettings saved;
    saved.DeviceID = 3;
    // 12.5 and 440.25 are exact in binary and fit the six digits of "%g", so they survive the way
    // through text unchanged.
    saved.dB = 12.5;
    saved.Freq = 440.25;
    saved.Mode = ChannelMode::Right;
    saved.Signal = ToneSignal::Pulse;
    // 10 and 6 are accepted here, while the out-of-range test expects 11 and 7 to be refused;
    // together they pin the upper limits.
    saved.Sr = 10;
    saved.BlockLength = 6;
    saved.Rms = LevelReference::Peak;
    saved.Nch = 1;
    saved.Bps = 3;
    saveSigtoneSettings(saved);
    const SigtoneSettings loaded = loadSigtoneSettings();
    expectSame(loaded, saved);
    EXPECT_EQ(loaded.sampleRate(), 192000);
    EXPECT_EQ(loaded.blockBytes(), 1048576);

    // The stored forms: integers as 32-bit values, Freq and dB as "%g" texts.
    CKVRegistry key = programKey();
    std::uint32_t mode = 0;
    EXPECT_EQ(key.GetDWORDValue(&mode, text::kValueMode), 1);
    EXPECT_EQ(mode, 3u);
    QString freq;
    EXPECT_EQ(key.GetStringValue(freq, text::kValueFreq), 1);
    EXPECT_EQ(freq, "440.25");
}

TEST_F(SigtoneStore, AMissingValueKeepsItsDefault)
{
    storeInteger(text::kValueSignal, 2);
    storeText(text::kValueDb, "20");
    SigtoneSettings expected;
    expected.Signal = ToneSignal::Noise;
    expected.dB = 20.0;
    expectSame(loadSigtoneSettings(), expected);
}

TEST_F(SigtoneStore, OutOfRangeValuesKeepTheirDefaultsAndNumbersTurnPositive)
{
    // Negative values pass through an unsigned 32-bit store: -1 is written as 0xffffffff and must
    // still be refused when read.
    const struct {
        const char *name;
        std::int32_t value;
    } integers[] = {
        {text::kValueDeviceId, -2}, {text::kValueBlockLength, 7}, {text::kValueMode, 4}, {text::kValueSignal, -1},
        {text::kValueSr, 11},       {text::kValueNch, 3},         {text::kValueRms, 2},
    };
    for (const auto &row : integers)
        storeInteger(row.name, row.value);
    // The sign is dropped, so -250 loads as 250 rather than as the default.
    storeText(text::kValueFreq, "-250");
    // A text without a number is not treated as missing: it reads as 0, so dB becomes 0 and not
    // its default.
    storeText(text::kValueDb, "loud");
    SigtoneSettings expected;
    expected.Freq = 250.0;
    expected.dB = 0.0;
    expectSame(loadSigtoneSettings(), expected);
}

TEST(NumberText, ReadsLikeAtofInTheCLocale)
{
    // Reading stops at the first character that cannot continue the number, so "1,5" gives 1. For
    // "inf", "nan" and "1e999", where atof would give an infinity or NaN, 0 is expected.
    const struct {
        const char *text;
        double value;
    } rows[] = {
        {"1000", 1000.0},   {"-6", -6.0},     {"  +2.5e3Hz", 2500.0}, {"440.", 440.0}, {".5", 0.5},
        {"abc", 0.0},       {"", 0.0},        {"1,5", 1.0},           {"inf", 0.0},    {"nan", 0.0},
        {"1e999", 0.0},     {"+-3", 0.0},
    };
    for (const auto &row : rows)
        EXPECT_EQ(numberFromText(row.text), row.value) << '"' << row.text << '"';
}

TEST(NumberText, WritesLikePercentG)
{
    // Six significant digits are kept, so 1234567 loses its last one and would not read back the
    // same. 0.0001 has the smallest exponent that "%g" still writes without an e.
    const struct {
        double value;
        const char *text;
    } rows[] = {
        {1000.0, "1000"}, {3.0, "3"}, {440.25, "440.25"}, {1234567.0, "1.23457e+06"}, {0.0001, "0.0001"}, {0.0, "0"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(gText(row.value), row.text) << row.value;
}

} // namespace
} // namespace sigtone
