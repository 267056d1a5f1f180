// sfanalyze as a script runs it: exit statuses and messages of good and bad
// invocations, the PGM's header and pixels, the sonagram PNG's size and colours, the spectrum PNG's
// curve and axes, tables equal to what the windows' computation returns, and defaults taken from the
// profile.
#include "BatchFolder.h"
#include "ColourMap.h"
#include "ConfigHome.h"
#include "LongSparseSound.h"
#include "Profile.h"
#include "SonagramComputation.h"
#include "SoundFixtures.h"
#include "SfSpectrumComputation.h"
#include "TestSound.h"
#include "ToolRun.h"
#include "resources/son/AnalysisTexts.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sample rate of the sounds generated here. It fixes the expected numbers below: spectra end at
// half of it, 4000 Hz, and an FFT length of 128 gives bins 8000 / 128 = 62.5 Hz apart.
constexpr int kRate = 8000;

// The arguments go through a shell, so each path in them needs its own quotes.
ToolRun sfanalyze(const std::string &args) { return runTool(SFANALYZE, args); }

// The rows of a tab-separated table after its header, as numbers.
std::vector<std::vector<double>> rows(const std::string &table, std::string &header)
{
    // The first line goes to the caller through header; each later line becomes one row. std::stod
    // throws on a field that does not begin with a number, which fails the test, but it does
    // accept "inf" and "nan".
    std::istringstream in(table);
    std::getline(in, header);
    std::vector<std::vector<double>> out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::vector<double> row;
        for (std::string field; std::getline(fields, field, '\t');)
            row.push_back(std::stod(field));
        out.push_back(row);
    }
    return out;
}

// Google Test builds a fresh fixture for each test, so every test gets its own copy of the
// two-channel sound of 6000 frames. Region, row and refusal checks below depend on that length.
class SfAnalyze : public ConfigHome {
protected:
    const TestSound m_sound{"analyze.wav", tones(6000, 2, kRate, 1000.0, 9000.0, 2500.0, 700.0), 2, kRate};
    // Single quotes keep the shell from splitting or expanding the path; the path itself must hold
    // no single quote.
    std::string file() const { return "'" + m_sound.path() + "'"; }
};

// A small sonagram's settings, as options and as the computation takes them.
const std::string kSmallSonagram = " --lfft 64 --lwdw 48 --window 2 --range 60 --fmax 3000 --width 25";

// Must stay in step with kSmallSonagram, or the comparisons below set two different sonagrams side
// by side. The width of 25 is no parameter here and is passed to sfComputeSonagram separately;
// fields not set keep their struct defaults.
SfSpecParams smallSonagramParams()
{
    SfSpecParams p;
    p.Lfft = 64;
    p.Lwdw = 48;
    p.IWin = 2;
    p.Range = 60;
    p.Fmax = 3000.0f;
    return p;
}

// Each case is one command line with its exit status and a piece of its standard error. The cases
// show 0 for a result, 1 for a file that cannot be analysed as asked and 2 for a command line or
// output that is refused. Bare names such as x.pgm appear only in commands that must be refused.
TEST_F(SfAnalyze, InvocationsAndTheirExitStatus)
{
    // The file exists and can be read but is plain text, so the refusal is about its content and
    // not about a missing file.
    const std::string text = writeTempFile("notes.txt", Bytes(300, 'x'));
    struct Case {
        std::string args;
        int status;
        const char *message; // expected in standard error
    };
    // The FFT case sits one frame past the limit: 5937 + 64 = 6001, while the file has 6000
    // frames. The --end 6001 case tests the same edge for the region, and is refused as a bad
    // option with status 2 instead of 1.
    const std::vector<Case> cases = {
        {"sonagram " + file() + " --width 4", 0, "max_db="},
        {"spectrum " + file() + " --lfft 64 --shift 32 --start 100 --end 900", 0, ""},
        {"spectrum " + file() + " --lfft 64 --start 5937 --end 5937", 1, "FFT-Length exceeds the File-Length"},
        {"sonagram '" + text + "'", 1, "not a sound file"},
        {"", 2, "usage: sfanalyze"},
        {"waveform " + file(), 2, "usage: sfanalyze"},
        {"sonagram", 2, "usage: sfanalyze"},
        {"sonagram " + file() + " --lfft 1000", 2, "--lfft needs a power of two"},
        {"sonagram " + file() + " --lfft", 2, "--lfft needs a value"},
        {"sonagram " + file() + " --width 0", 2, "--width needs"},
        {"sonagram " + file() + " --width 12x", 2, "--width needs"},
        {"sonagram " + file() + " --window 6", 2, "--window needs"},
        {"sonagram " + file() + " --range 0", 2, "--range needs"},
        {"sonagram " + file() + " --fmax nan", 2, "--fmax needs"},
        {"sonagram " + file() + " --shift 4", 2, "--shift does not belong"},
        {"spectrum " + file() + " --pgm x.pgm", 2, "--pgm does not belong"},
        {"spectrum " + file() + " --cepsmooth 0", 2, "--cepsmooth needs"},
        {"spectrum " + file() + " --start 20 --end 10", 2, "--end must not lie before --start"},
        {"spectrum " + file() + " --channel 2", 2, "--channel is beyond"},
        {"spectrum " + file() + " --end 6001", 2, "within the file's 6000 frames"},
        {"sonagram " + file() + " --pgm '" + tempPath("no/such/dir.pgm") + "'", 2, "cannot write"},
        {"sonagram " + file() + " extra", 2, "several inputs need --out DIR or --summary FILE"},
        {"sonagram " + file() + " --pgm x.pgm --out " + tempPath("o"), 2, "--pgm takes one FILE"},
        {"sonagram " + file() + " --png x.png --out " + tempPath("o"), 2, "--png takes one FILE"},
        {"sonagram " + file() + " --png '" + tempPath("no/such/dir.png") + "'", 2, "cannot write"},
        {"spectrum " + file() + " --png '" + tempPath("no/such/dir.png") + "'", 2, "cannot write"},
        {"sonagram " + file() + " --pictures", 2, "--pictures needs --out DIR"},
        {"sonagram " + file() + " --size 300x200", 2, "--size needs --png OUT or --pictures"},
        {"spectrum " + file() + " --png x.png --size 63x100", 2, "--size needs a size WxH"},
        {"spectrum " + file() + " --png x.png --size 640*480", 2, "--size needs a size WxH"},
        {"levels " + file() + " --pictures --out " + tempPath("o"), 2, "--pictures does not belong"},
        {"sonagram " + file() + " --colour-map Viridis", 2, "--colour-map needs grey, viridis"},
        {"spectrum " + file() + " --colour-map magma", 2, "--colour-map does not belong"},
        {"levels " + file() + " --channel 1", 2, "--channel does not belong"},
        {"levels " + file() + " --format xml", 2, "--format needs tsv, csv or json"},
        {"levels " + file() + " --jobs 0", 2, "--jobs needs"},
        {"levels --files-from '" + tempPath("no/such/list") + "' --summary s.tsv", 2, "cannot read"},
    };
    for (const Case &c : cases) {
        const ToolRun run = sfanalyze(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
        // An empty message is found in any text, so such a case checks the status alone.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
        if (c.status != 0) {
            // A failure must say its reason in exactly one line, the usage message included;
            // counting newlines also catches a message without its line end.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": one line";
        }
    }
}

// A result named by a FIFO, a device or a link is written into it; a
// temporary file renamed over it would replace the node or the link itself.
TEST_F(SfAnalyze, ResultsIntoAFifoReachItsReaderAndTheFifoStays)
{
    const std::string fifo = tempPath("result.fifo");
    const struct {
        const char *args;
        const char *starts;
    } cases[] = {
        {" --pgm ", "P5\n25 24\n255\n"},
        {" --levels ", "# file: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args);
        // mkfifo fails when the name exists, so the FIFO of the previous case has to go first.
        std::remove(fifo.c_str());
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // Opened for reading first, without waiting for a writer; the results
        // are far smaller than the pipe's buffer.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        const ToolRun run = sfanalyze("sonagram " + file() + kSmallSonagram + c.args + "'" + fifo + "'");
        EXPECT_EQ(run.status, 0) << run.err;
        // Room for the whole picture: a header of 13 bytes and 25 * 24 = 600 pixels make 613
        // bytes.
        std::string got(4096, '\0');
        // The tool has ended by now, but what it wrote stays in the pipe because this reading end
        // was open all the time. Had the tool put a regular file in the FIFO's place, nothing
        // would arrive here.
        const ssize_t n = ::read(reader, got.data(), got.size());
        ::close(reader);
        // read gives 0 when nothing was written and -1 on an error; both become an empty string,
        // which fails the comparison with the expected start.
        got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        EXPECT_EQ(got.substr(0, std::string(c.starts).size()), c.starts);
        struct stat status{};
        ASSERT_EQ(::lstat(fifo.c_str(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
    }
    std::remove(fifo.c_str());

    // A link (as /dev/stdout is one) is written through and stays a link.
    const std::string linked = writeTempFile("linked.tsv", Bytes{'o', 'l', 'd'});
    const std::string link = tempPath("result.link");
    std::remove(link.c_str());
    // symlink, like mkfifo, does not replace an existing name, hence the removal before it.
    ASSERT_EQ(::symlink(linked.c_str(), link.c_str()), 0);
    const ToolRun run = sfanalyze("sonagram " + file() + kSmallSonagram + " --levels '" + link + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    struct stat status{};
    // lstat looks at the link itself; stat would follow it and report the regular file behind it.
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    // Read by the target's own name: if the link had been replaced by a new file, the target would
    // still hold "old".
    EXPECT_EQ(readWholeFile(linked).substr(0, 8), "# file: ");
    std::remove(link.c_str());
}

// Runs the tool, repeats the computation in this process with the same region and settings, and
// compares the table, the message and the picture value by value.
TEST_F(SfAnalyze, SonagramRowsAndPgmAreTheWindowsComputation)
{
    const std::string pgm = tempPath("son.pgm");
    // Channel 1 and frames 250 to 5800 differ from the defaults, so an option that is dropped on
    // the way shows up as a different table.
    const ToolRun run = sfanalyze("sonagram " + file() + " --channel 1 --start 250 --end 5800" + kSmallSonagram +
                                  " --pgm '" + pgm + "'");
    ASSERT_EQ(run.status, 0) << run.err;

    const SfAnalysisRegion region{250, 5800, 1};
    const SfSonagram son = sfComputeSonagram(m_sound.source(), region, smallSonagramParams(), 25);
    ASSERT_EQ(son.status, SfAnalysisStatus::Done);

    std::string header;
    const auto table = rows(run.out, header);
    EXPECT_EQ(header, "column\tframe\trms_db");
    ASSERT_EQ(table.size(), 25u);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(table[i][0], i);
        EXPECT_EQ(table[i][1], sfSonagramColumnFrame(i, 25, region));
        // Compared exactly after narrowing to float, so the table has to print enough digits to
        // give the same float back; nine significant digits always do.
        EXPECT_EQ(static_cast<float>(table[i][2]), son.rms[i]) << "column " << i;
    }
    char expectedErr[80];
    std::snprintf(expectedErr, sizeof expectedErr, "max_db=%.9g floor=%d\n", double(son.params.maxLevel),
                  son.params.Floor);
    // The whole of standard error is compared, so any further message fails the test too.
    EXPECT_EQ(run.err, expectedErr);

    const std::string image = readWholeFile(pgm);
    const std::string pgmHeader = "P5\n25 24\n255\n"; // H = truncate(64 * 3000 / 8000)
    // Checked before the pixels are read, since the loop below indexes the string without any
    // bounds check.
    ASSERT_EQ(image.size(), pgmHeader.size() + 25 * 24);
    EXPECT_EQ(image.substr(0, pgmHeader.size()), pgmHeader);
    // Pixels are the inverted indices in the same order: index 0 is written as 255, white, and
    // index 255 as 0, black.
    for (size_t k = 0; k < 25 * 24; ++k)
        ASSERT_EQ(static_cast<unsigned char>(image[pgmHeader.size() + k]), 255 - son.indices[k]) << "pixel " << k;
}

// The PNG holds the sonagram one pixel per cell inside the plot margins, each
// cell in its index's colour of the map asked for (grey when none is).
TEST_F(SfAnalyze, PngShowsTheSonagramInTheColourMap)
{
    // The command below gives no region or channel, so it must come to the whole file, frames 0 to
    // 6000, and channel 0.
    const SfSonagram son = sfComputeSonagram(m_sound.source(), {0, 6000, 0}, smallSonagramParams(), 25);
    ASSERT_EQ(son.status, SfAnalysisStatus::Done);
    ASSERT_EQ(son.height, 24);
    // The empty name stands for a run without --colour-map, which has to look the same as grey.
    for (const char *map : {"", "magma", "grey-inverted"}) {
        SCOPED_TRACE(map);
        const std::string png = tempPath("son.png");
        const std::string chosen = *map ? std::string(" --colour-map ") + map : std::string();
        const ToolRun run = sfanalyze("sonagram " + file() + kSmallSonagram + " --png '" + png + "'" + chosen);
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage picture(QString::fromStdString(png), "PNG");
        // The margins are 28 pixels on the left, 4 on the right, 4 at the top and 15 at the
        // bottom, so 25 by 24 cells give a picture of 57 by 43.
        ASSERT_EQ(picture.size(), QSize(25 + 32, 24 + 19));
        const auto table = colourMapTable(colourMapNamed(*map ? map : "grey").value());
        // The plot's frame covers its outermost cells.
        for (int r = 1; r + 1 < son.height; ++r)
            for (int c = 1; c + 1 < son.width; ++c) {
                // Indices are stored row by row, and row 0 is the top line of the plot. Cell (1,
                // 1) is index 25 + 1 = 26 and lies at pixel (29, 5).
                const ColourRgb want = table[son.indices[std::size_t(r * son.width + c)]];
                ASSERT_EQ(picture.pixel(28 + c, 4 + r), qRgb(want.r, want.g, want.b)) << r << "," << c;
            }
    }
}

// The spectrum PNG has the size asked for (1200 x 600 without --size), its
// axes drawn dark in the margins, and the curve's peak at the tone's
// frequency: near the top of the plot only the peak's lines stand.
TEST_F(SfAnalyze, SpectrumPngPlotsTheLevelsOverFrequency)
{
    const std::string tone = soxTone(freshFolder("plot"), "tone.wav", 1000.0, 0.5);
    for (const QSize size : {QSize(1200, 600), QSize(800, 400)}) {
        SCOPED_TRACE(size.width());
        const std::string png = tempPath("spectrum.png");
        // The first size is not passed on, so that run checks the default; only 800x400 goes
        // through --size.
        const std::string sized =
            size == QSize(1200, 600) ? "" : " --size " + std::to_string(size.width()) + "x" + std::to_string(size.height());
        const ToolRun run = sfanalyze("spectrum '" + tone + "' --lfft 256 --window 2 --png '" + png + "'" + sized);
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage picture(QString::fromStdString(png), "PNG");
        ASSERT_EQ(picture.size(), size);
        const QRect plot(28, 4, size.width() - 32, size.height() - 19); // the spectrum pane's margins
        const auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 96; };
        int axisInk = 0;
        for (int y = plot.bottom() + 1; y < size.height(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                axisInk += dark(x, y);
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = 0; x < plot.left(); ++x)
                axisInk += dark(x, y);
        EXPECT_GT(axisInk, 200) << "ticks and labels of both axes";
        // At 1200 x 600 the plot is 1168 wide, so the peak is expected at 28 + 292 = 320; at 800 x
        // 400 it is 28 + 192 = 220.
        const int peakX = plot.left() + plot.width() / 4; // 1000 Hz of 0 .. 4000 Hz
        std::vector<int> nearTop;
        // The first and last columns are left out because the plot's frame is drawn there and
        // would count as curve.
        for (int x = plot.left() + 1; x < plot.right(); ++x)
            if (dark(x, plot.top() + 3))
                nearTop.push_back(x);
        // front and back below are undefined on an empty vector, so the test has to stop here when
        // no dark pixel was found.
        ASSERT_FALSE(nearTop.empty());
        EXPECT_LE(peakX - 3, nearTop.front());
        EXPECT_GE(peakX + 3, nearTop.back());
    }
}

TEST_F(SfAnalyze, SpectrumRowsAreTheWindowsComputation)
{
    // Both scales are run, since --linear must change the levels and nothing else about the table.
    for (const bool linear : {false, true}) {
        const ToolRun run = sfanalyze("spectrum " + file() + " --start 100 --end 4000 --lfft 128 --shift 64 --lwdw 100" +
                                  " --window 3 --cepsmooth 700" + (linear ? " --linear" : ""));
        ASSERT_EQ(run.status, 0) << run.err;
        SfSpectrumRequest request;
        request.region = {100, 4000, 0};
        request.params.Lfft = 128;
        request.params.Shift = 64;
        request.params.Lwdw = 100;
        request.params.IWin = 3;
        request.params.CepFreq = 700.0;
        request.db = !linear;
        request.cepSmooth = true;
        const SfSpectrumResult result = sfComputeSpectrum(m_sound.source(), request);
        ASSERT_EQ(result.status, SfAnalysisStatus::Done);

        std::string header;
        const auto table = rows(run.out, header);
        EXPECT_EQ(header, "bin\tfrequency_hz\tlevel\tsmoothed");
        // One row for each bin below half the sample rate: 128 / 2 = 64.
        ASSERT_EQ(table.size(), 64u);
        for (int k = 0; k < 64; ++k) {
            // The frequency is exact, without tolerance: bin 16 lies at 16 * 62.5 = 1000 Hz.
            EXPECT_DOUBLE_EQ(table[k][1], k * 62.5);
            // Both sums run over the same frames, but a second core may add them in another order.
            EXPECT_NEAR(table[k][2], result.spectrum[k], 1e-5 * std::fabs(result.spectrum[k]) + 1e-4) << "bin " << k;
            // The allowance grows with the value and has a fixed part for values near zero: at -40
            // dB it is 4e-4 + 1e-4 = 5e-4.
            EXPECT_NEAR(table[k][3], result.smoothed[k], 1e-5 * std::fabs(result.smoothed[k]) + 1e-4) << "bin " << k;
        }
    }
}

// A file ending in digital silence: silent sonagram columns and spectrum
// bins of no power print the silence level, averages reaching the end print
// finite levels no lower, and no "-inf" or "nan" reaches the table.
TEST_F(SfAnalyze, SilencePrintsTheSilenceLevel)
{
    std::vector<int16_t> samples = tones(1200, 1, kRate, 440.0, 9000.0);
    // One channel, so samples are frames: 1200 of tone followed by 800 zeros.
    samples.resize(2000, 0);
    const TestSound sound("silenttail.wav", samples, 1, kRate);
    const std::string path = "'" + sound.path() + "'";
    // Narrowed to float because the levels read from the table are narrowed as well; the equality
    // below needs both sides in the same precision.
    const float silence = float(son_analysis::kSilenceDb);
    struct Case {
        std::string args;
        size_t silentRows; // rows reading exactly the silence level
        const char *why;
    };
    // The sonagram spreads 2000 frames over 20 columns, about 100 each, so columns 12 to 19 are
    // silent, 8 in all. The first spectrum starts inside the tone, so its mean has power and no
    // row is silent. The last takes the 64 frames from 1500 on, all zero, and each of its 32 bins
    // is silent.
    const std::vector<Case> cases = {
        {"sonagram " + path + " --lfft 64 --window 2 --width 20", 8, "columns from frame 1200 on"},
        {"spectrum " + path + " --start 1000 --lfft 64 --shift 64 --window 2", 0, "a mean over whole frames"},
        {"spectrum " + path + " --start 1500 --end 1500 --lfft 64 --window 2", 32, "a frame of silence"},
    };
    for (const Case &c : cases) {
        const ToolRun run = sfanalyze(c.args);
        ASSERT_EQ(run.status, 0) << c.why << "\n" << run.err;
        // Searched in the text, because std::stod would read these words as numbers and a positive
        // infinity would pass the comparison with the silence level.
        EXPECT_EQ(run.out.find("inf"), std::string::npos) << c.why;
        EXPECT_EQ(run.out.find("nan"), std::string::npos) << c.why;
        std::string header;
        size_t silent = 0;
        for (const std::vector<double> &row : rows(run.out, header)) {
            // The level is the third column in both tables, rms_db in the one and level in the
            // other.
            const auto level = static_cast<float>(row[2]);
            EXPECT_GE(level, silence) << c.why;
            silent += level == silence;
        }
        EXPECT_EQ(silent, c.silentRows) << c.why;
    }
}

// With --lfft alone the window follows the FFT length instead of keeping the
// profile's (a zero-padded short window); a --lwdw above the FFT length,
// given or from the profile, is refused rather than cut.
TEST_F(SfAnalyze, WindowLengthFollowsTheFftLengthAndNeverExceedsIt)
{
    // The tool is a process of its own and picks these up from the profile. 256 and 128 differ
    // from each other, so a case shows which of the two a length came from.
    ASSERT_TRUE(orux::settings::writeProfileInt("Fft", "Lfft", 256));
    ASSERT_TRUE(orux::settings::writeProfileInt("Fft", "Lwdw", 128));
    struct Case {
        const char *why;
        std::string options;
        int lfft, lwdw;      // what the table must be computed with
        const char *refusal; // or the one line on standard error
    };
    // With --lfft 64 the profile's window of 128 would be too long, so the run succeeds only if
    // the window shrinks to 64. With --lwdw alone the limit is the profile's 256: 200 passes and
    // 512 is refused.
    const Case cases[] = {
        {"--lfft alone, above the profile's window", "--lfft 1024", 1024, 1024, nullptr},
        {"--lfft alone, below the profile's window", "--lfft 64", 64, 64, nullptr},
        {"--lwdw alone, within the profile's FFT", "--lwdw 200", 256, 200, nullptr},
        {"both", "--lfft 512 --lwdw 300", 512, 300, nullptr},
        {"neither", "", 256, 128, nullptr},
        {"--lwdw above the profile's FFT", "--lwdw 512", 0, 0, "--lwdw must not exceed the FFT length 256"},
        {"--lwdw above --lfft", "--lfft 64 --lwdw 128", 0, 0, "--lwdw must not exceed the FFT length 64"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const ToolRun run =
            sfanalyze("spectrum " + file() + " --window 2 --end 4000 --shift 500 --linear " + c.options);
        if (c.refusal) {
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "sfanalyze: " + std::string(c.refusal) + "\n");
            // A refusal comes before any output: not even the table's header may be printed.
            EXPECT_EQ(run.out, "");
            continue;
        }
        ASSERT_EQ(run.status, 0) << run.err;
        SfSpectrumRequest request;
        request.region = {0, 4000, 0};
        request.params.Lfft = c.lfft;
        request.params.Lwdw = c.lwdw;
        request.params.IWin = 2;
        request.params.Shift = 500;
        request.db = false;
        const SfSpectrumResult result = sfComputeSpectrum(m_sound.source(), request);
        ASSERT_EQ(result.status, SfAnalysisStatus::Done);
        std::string header;
        const auto table = rows(run.out, header);
        // The row count shows the FFT length, half of it in bins, for example 512 rows for 1024;
        // the levels compared below depend on the window length as well.
        ASSERT_EQ(table.size(), size_t(c.lfft / 2));
        for (int k = 0; k < c.lfft / 2; ++k)
            ASSERT_NEAR(table[k][2], result.spectrum[k], 1e-5 * std::fabs(result.spectrum[k]) + 1e-4) << "bin " << k;
    }
}

TEST_F(SfAnalyze, ParametersDefaultToTheProfile)
{
    // The sonagram reads its defaults from the section "Son" and the spectrum from "Fft".
    ASSERT_TRUE(orux::settings::writeProfileInt("Son", "Lfft", 128));
    ASSERT_TRUE(orux::settings::writeProfileInt("Son", "Fmax", 2000));
    const std::string pgm = tempPath("profile.pgm");
    ASSERT_EQ(sfanalyze("sonagram " + file() + " --width 3 --pgm '" + pgm + "'").status, 0);
    EXPECT_EQ(readWholeFile(pgm).substr(0, 12), "P5\n3 32\n255\n") << "128 * 2000 / 8000 rows";

    ASSERT_TRUE(orux::settings::writeProfileInt("Fft", "Lfft", 32));
    std::string header;
    // 32 / 2 = 16 bins. Had the spectrum taken the sonagram's length of 128, there would be 64
    // rows.
    EXPECT_EQ(rows(sfanalyze("spectrum " + file()).out, header).size(), 16u);
}

// A file of more than 2^31 frames: the tools count its frames in full and
// find the tone that lies past frame 2^31 and byte 4 GiB.
TEST_F(SfAnalyze, FindsAToneBeyondFrameTwoToTheThirtyFirst)
{
    using namespace long_sparse;
    const std::string path = makeLongSparseAu("long.au");
    ASSERT_FALSE(path.empty());
    const ToolRun probe = runTool(SFPROBE, "'" + path + "'");
    ASSERT_EQ(probe.status, 0) << probe.err;
    // The comma closes the number, so a longer number that merely begins with the same digits does
    // not match.
    EXPECT_NE(probe.out.find("\"len\": " + std::to_string(kFrames) + ","), std::string::npos) << probe.out;

    const std::string first = std::to_string(kToneFrame);
    // Equal start and end ask for a single FFT frame, here the 1024 frames from the tone's start,
    // so the rest of the huge file does not enter the spectrum.
    const ToolRun run = sfanalyze("spectrum '" + path + "' --lfft 1024 --start " + first + " --end " + first);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string header;
    const auto table = rows(run.out, header);
    ASSERT_FALSE(table.empty());
    // Picks the row with the highest level; its frequency is then compared with the tone's.
    const auto peak = std::max_element(table.begin(), table.end(), [](const auto &a, const auto &b) { return a[2] < b[2]; });
    // The tolerance is one bin's width. The rate is qualified because plain kRate would find this
    // file's own constant before the one brought in by the using directive.
    EXPECT_NEAR((*peak)[1], kToneHz, double(long_sparse::kRate) / 1024) << "the tone's bin";
}

} // namespace
