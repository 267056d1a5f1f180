// The analysis settings store against the program's profile.
#include "CSfParam.h"
#include "ConfigHome.h"
#include "Profile.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace orux::settings;

namespace {

std::string number(double value)
{
    // Nine significant digits print whole numbers such as 22050 without an exponent and are enough
    // to tell two different floats apart.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

void addRecord(std::vector<std::string> &out, const char *section, const SfSpecParams &r)
{
    const std::string s = std::string(section) + ".";
    // The first pair is spelled out to fix the element type of the list; the others convert to it.
    // Integers of 32 bits and floats both fit a double exactly, so nothing is lost before the text
    // is made.
    for (const auto &[name, value] : {std::pair<const char *, double>{"Lfft", r.Lfft}, {"Lwdw", r.Lwdw},
                                      {"IWin", r.IWin}, {"Shift", r.Shift}, {"Floor", r.Floor},
                                      {"Range", r.Range}, {"Fmin", r.Fmin}, {"Fmax", r.Fmax},
                                      {"CepFreq", r.CepFreq}})
        out.push_back(s + name + "=" + number(value));
}

// Every value the store keeps, as "Section.Value=text", in the profile's order.
std::vector<std::string> contents(const CSfParam &store)
{
    std::vector<std::string> out;
    addRecord(out, "Son", store.sonagramRecord());
    addRecord(out, "Fft", store.spectrumRecord());
    const SfSpectrumDisplay &d = store.spectrumDisplay();
    const SfRmsSettings &rms = store.rmsSettings();
    const SfGeneralSettings &g = store.generalSettings();
    for (const std::string &line :
         {"Fft.XScale=" + number(d.XScale), "Fft.YScale=" + number(d.YScale), "Fft.Method=" + number(d.Method),
          "Rms.Min=" + number(rms.minimum), "Rms.Max=" + number(rms.maximum),
          "Rms.Auto=" + number(rms.automatic), "Rms.Scale=" + number(rms.scale), "General.Btf=" + number(g.Btf),
          "General.Btn=" + number(g.Btn), "General.DataLogFile=" + g.DataLogFile,
          "General.DataLogInitDir=" + g.DataLogInitDir,
          "General.DataLogFilterNdx=" + number(g.DataLogFilterNdx)})
        out.push_back(line);
    return out;
}

// The record without its settings fields: what the views own.
SfSpecParams workingPart(SfSpecParams r)
{
    // The record is passed by value, so clearing the fields does not touch the store. A new
    // settings field must be cleared here too, or allZero() fails on its default.
    r.Lfft = r.Shift = r.IWin = r.Lwdw = r.Floor = r.Range = 0;
    r.Fmin = r.Fmax = 0.0f;
    r.CepFreq = 0.0;
    return r;
}

bool allZero(const SfSpecParams &r)
{
    static_assert(sizeof(SfSpecParams) == 128, "no padding, so the bytes are the fields");
    const SfSpecParams zero {};
    // Compares bytes, not values, so null pointers and 0.0 pass while a negative zero would fail.
    return std::memcmp(&r, &zero, sizeof r) == 0;
}

using ParamStore = ConfigHome;

} // namespace

TEST_F(ParamStore, AFreshProfileGivesExactlyTheDefaults)
{
    // Nothing has been written to the profile of this test, so each value comes from the store's
    // own defaults.
    const CSfParam store;
    const std::vector<std::string> expected = {
        "Son.Lfft=1024", "Son.Lwdw=1024", "Son.IWin=4", "Son.Shift=1024", "Son.Floor=70", "Son.Range=70",
        "Son.Fmin=0", "Son.Fmax=8000", "Son.CepFreq=0",
        "Fft.Lfft=2048", "Fft.Lwdw=2048", "Fft.IWin=4", "Fft.Shift=2048", "Fft.Floor=70", "Fft.Range=70",
        "Fft.Fmin=0", "Fft.Fmax=8000", "Fft.CepFreq=500",
        "Fft.XScale=17", "Fft.YScale=18", "Fft.Method=0",
        "Rms.Min=0", "Rms.Max=100", "Rms.Auto=1", "Rms.Scale=1",
        "General.Btf=440", "General.Btn=0", "General.DataLogFile=DataLog.txt", "General.DataLogInitDir=./",
        "General.DataLogFilterNdx=1"};
    EXPECT_EQ(contents(store), expected);
    // Items copy the records whole: buffers, ownership and view values start empty.
    EXPECT_TRUE(allZero(workingPart(store.sonagramRecord())));
    // contents() lists the settings fields alone; this covers the rest of the record.
    EXPECT_TRUE(allZero(workingPart(store.spectrumRecord())));
}

TEST_F(ParamStore, EverySectionRoundTripsThroughTheProfile)
{
    CSfParam store;
    SfSpecParams &son = store.sonagramRecord();
    // Starts from an empty record. Apart from the sonagram's CepFreq, which stays 0, the values
    // set from here on differ from the defaults, so a value that is not saved or not loaded shows
    // up as its default in the comparison.
    son = {};
    son.Lfft = 512, son.Lwdw = 400, son.IWin = 2, son.Shift = 128, son.Floor = -10, son.Range = 90;
    son.Fmin = 100, son.Fmax = 4000;
    SfSpecParams &fft = store.spectrumRecord();
    fft = {};
    // The window may equal the FFT length but not exceed it, since loading would lower it and the
    // round trip would fail. Frequencies are whole numbers because they are stored as integers.
    fft.Lfft = 8192, fft.Lwdw = 8192, fft.IWin = 5, fft.Shift = 1, fft.Floor = 0, fft.Range = 120;
    fft.Fmin = 20, fft.Fmax = 22050, fft.CepFreq = 1200;
    store.spectrumDisplay() = {0x4, 0x11, 2};
    store.rmsSettings() = {-12.5, 96.25, 0, 0};
    store.generalSettings() = {442.5, 1, "/home/u/logs/birds.txt", "/home/u/logs/", 2};

    ASSERT_TRUE(store.saveSon());
    ASSERT_TRUE(store.saveFft());
    ASSERT_TRUE(store.saveRms());
    ASSERT_TRUE(store.saveGeneral());
    // The temporary store loads what the four saves have just written.
    EXPECT_EQ(contents(CSfParam()), contents(store));

    // Kinds as tabled: truncated integers and "%g" texts.
    EXPECT_EQ(profileInt("Fft", "Fmax", 0), 22050);
    EXPECT_EQ(profileString("Rms", "Min", ""), "-12.5");
    EXPECT_EQ(profileString("General", "Btf", ""), "442.5");
}

TEST_F(ParamStore, LoadLowersAWindowLongerThanTheFft)
{
    // The loaded window is the smaller of the two lengths: 4096 with an FFT of 1024 becomes 1024,
    // while 512 stays. Later cases write over the entries of earlier ones in the same section.
    const struct {
        const char *section;
        std::int32_t lfft, lwdw, loaded;
    } cases[] = {{"Son", 1024, 4096, 1024}, {"Fft", 1024, 4096, 1024}, {"Son", 1024, 512, 512},
                 {"Fft", 256, 256, 256}};
    for (const auto &c : cases) {
        ASSERT_TRUE(writeProfileInt(c.section, "Lfft", c.lfft));
        ASSERT_TRUE(writeProfileInt(c.section, "Lwdw", c.lwdw));
        // Built after the writes, because the profile is read during construction.
        const CSfParam store;
        const SfSpecParams &r = std::string(c.section) == "Son" ? store.sonagramRecord() : store.spectrumRecord();
        EXPECT_EQ(r.Lfft, c.lfft) << c.section;
        EXPECT_EQ(r.Lwdw, c.loaded) << c.section << " " << c.lwdw;
        // The profile keeps what it holds until the next save.
        EXPECT_EQ(profileInt(c.section, "Lwdw", 0), c.lwdw);
    }
}

TEST_F(ParamStore, RealsAreStoredTruncatedWithinWhatLoadReadsBack)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case sets one real, saves its section, then checks the integer in the profile and the
    // value a new store loads. Cutting goes toward zero: 8000.7 gives 8000 and -12.7 gives -12.
    // Frequency limits are held within 0 to 4294967295, so 1e10 is stored as that maximum, which
    // reads back as -1 in 32 signed bits. CepFreq keeps its sign, and NaN is stored as 0.
    const struct {
        const char *what;
        std::function<void(CSfParam &, double)> set;
        double value;
        const char *section, *entry;
        std::int32_t stored;
        std::function<double(const CSfParam &)> get;
        double loaded;
    } cases[] = {
        {"Fmax 8000.7", [](CSfParam &s, double v) { s.spectrumRecord().Fmax = float(v); }, 8000.7, "Fft", "Fmax",
         8000, [](const CSfParam &s) { return s.spectrumRecord().Fmax; }, 8000},
        {"Fmin 99.99", [](CSfParam &s, double v) { s.sonagramRecord().Fmin = float(v); }, 99.99, "Son", "Fmin", 99,
         [](const CSfParam &s) { return s.sonagramRecord().Fmin; }, 99},
        // Stored as -3 it would load as 4294967293 Hz.
        {"negative Fmin", [](CSfParam &s, double v) { s.spectrumRecord().Fmin = float(v); }, -3.5, "Fft", "Fmin",
         0, [](const CSfParam &s) { return s.spectrumRecord().Fmin; }, 0},
        // Stored clamped; read as a signed number that is below Fmin, so
        // the load keeps the default.
        {"Fmax above 32 bits", [](CSfParam &s, double v) { s.sonagramRecord().Fmax = float(v); }, 1e10, "Son",
         "Fmax", -1, [](const CSfParam &s) { return s.sonagramRecord().Fmax; }, 8000},
        {"CepFreq 499.9", [](CSfParam &s, double v) { s.spectrumRecord().CepFreq = v; }, 499.9, "Fft", "CepFreq",
         499, [](const CSfParam &s) { return s.spectrumRecord().CepFreq; }, 499},
        {"CepFreq -12.7", [](CSfParam &s, double v) { s.spectrumRecord().CepFreq = v; }, -12.7, "Fft", "CepFreq",
         -12, [](const CSfParam &s) { return s.spectrumRecord().CepFreq; }, -12},
        {"CepFreq NaN", [](CSfParam &s, double v) { s.spectrumRecord().CepFreq = v; }, nan, "Fft", "CepFreq", 0,
         [](const CSfParam &s) { return s.spectrumRecord().CepFreq; }, 0},
    };
    for (const auto &c : cases) {
        CSfParam store;
        c.set(store, c.value);
        ASSERT_TRUE(std::string(c.section) == "Son" ? store.saveSon() : store.saveFft());
        // The fallback 12345 matches none of the expected numbers, so an entry that was never
        // written fails the test.
        EXPECT_EQ(profileInt(c.section, c.entry, 12345), c.stored) << c.what;
        EXPECT_EQ(c.get(CSfParam()), c.loaded) << c.what;
    }
}

TEST_F(ParamStore, TextNumbersTakeTheLeadingDecimalNumber)
{
    // Leading spaces and trailing text are skipped, and an exponent is understood: -3e2 is -300.
    // Text that does not begin with a number, or gives one that is not finite, such as 1e999,
    // loads as 0. It does not bring back the defaults 440 and 100.
    const struct {
        const char *stored;
        double loaded;
    } cases[] = {{"466.164", 466.164}, {"  12.5 Hz", 12.5}, {"-3e2", -300}, {"Hz 440", 0}, {"", 0},
                 {"inf", 0}, {"nan", 0}, {"1e999", 0}};
    for (const auto &c : cases) {
        ASSERT_TRUE(writeProfileString("General", "Btf", c.stored));
        ASSERT_TRUE(writeProfileString("Rms", "Max", c.stored));
        const CSfParam store;
        EXPECT_EQ(store.generalSettings().Btf, c.loaded) << '"' << c.stored << '"';
        EXPECT_EQ(store.rmsSettings().maximum, c.loaded) << '"' << c.stored << '"';
    }
    // A value of the other kind is missing, so the default applies.
    ASSERT_TRUE(writeProfileInt("General", "Btf", 415));
    // The entry exists but is an integer where text is expected, so the result is 440 and neither
    // 415 nor 0.
    EXPECT_EQ(CSfParam().generalSettings().Btf, 440);
}

TEST_F(ParamStore, TextsKeepSixSignificantDigits)
{
    CSfParam store;
    // A semitone above 440 Hz, 466.16376..., has more digits than the text keeps.
    store.generalSettings().Btf = 440.0 * std::pow(2.0, 100.0 / 1200.0);
    store.rmsSettings().minimum = 1234567.0;
    ASSERT_TRUE(store.saveGeneral());
    ASSERT_TRUE(store.saveRms());
    EXPECT_EQ(profileString("General", "Btf", ""), "466.164");
    EXPECT_EQ(profileString("Rms", "Min", ""), "1.23457e+06");
    // Rounding happens on saving, so a new store holds 466.164 and not the value set above. In the
    // same way the text 1.23457e+06 stands for 1234570, not 1234567.
    EXPECT_EQ(CSfParam().generalSettings().Btf, 466.164);
}
