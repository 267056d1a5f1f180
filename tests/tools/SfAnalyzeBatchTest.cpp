// sfanalyze over collections as a script or a cluster job runs it: parallel
// results equal single runs, an interrupted run leaves only whole results
// and a rerun does the rest, inputs that fail are reported while the
// others finish, and pictures per input follow the tables' rules.
#include "BatchFolder.h"
#include "ConfigHome.h"
#include "Profile.h"
#include "SoundFixtures.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

ToolRun sfanalyze(const std::string &args) { return runTool(SFANALYZE, args); }

std::string quoted(const std::string &path) { return "'" + path + "'"; }

// Leaves a blank after the last path, so callers can append options directly, as in joined(inputs)
// + "--jobs 2".
std::string joined(const std::vector<std::string> &paths)
{
    std::string out;
    for (const std::string &path : paths)
        out += quoted(path) + " ";
    return out;
}

// Adds tone files to the ConfigHome fixture. Each tone of a set has its own pitch, so a result
// filed under the wrong input shows up in its loudest bin.
class SfAnalyzeBatch : public ConfigHome {
protected:
    // count tones at different bin centres of a 256-point FFT at 8 kHz.
    std::vector<std::string> tones(const std::string &folder, int count, double seconds)
    {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "t%02d.wav", i);
            // A bin is 8000 / 256 = 31.25 Hz wide. Tone 0 lies on bin 8 at 250 Hz and tone 19 on
            // bin 65 at 2031.25 Hz, well below the 4000 Hz limit.
            paths.push_back(soxTone(folder, name, 31.25 * (8 + 3 * i), seconds));
        }
        return paths;
    }
};

// The frequency of the loudest row of a single run's spectrum table.
std::string loudestFrequency(const std::string &table)
{
    // Skips the header and keeps the first of equally loud rows. The frequency is returned as the
    // text the table printed, so it can be compared with the summary without rounding; a table
    // without rows gives an empty string.
    const std::vector<std::string> rows = lines(table);
    std::string hz;
    double loudest = -1e300;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const std::vector<std::string> row = fields(rows[k]);
        if (std::stod(row[2]) > loudest) {
            loudest = std::stod(row[2]);
            hz = row[1];
        }
    }
    return hz;
}

// Twenty inputs on two workers: each table equals the single run's bytes,
// and the summary rows stand in input order with each file's levels and
// loudest bin.
TEST_F(SfAnalyzeBatch, ParallelResultsEqualSingleRuns)
{
    // Neither spectrum command below passes --lfft, so the length comes from the profile; 256 is
    // the one whose bin centres the tones were chosen for.
    ASSERT_TRUE(orux::settings::writeProfileInt("Fft", "Lfft", 256));
    const std::vector<std::string> inputs = tones(freshFolder("twenty"), 20, 0.3);
    const std::string out = freshFolder("results");
    const std::string summary = tempPath("summary.tsv");
    // Both commands share these inputs and this folder; their results stay apart by the endings
    // .spectrum.tsv and .levels.tsv.
    const std::string batch = joined(inputs) + "--jobs 2 --out " + quoted(out);
    const ToolRun spectra = sfanalyze("spectrum --window 2 " + batch + " --summary " + quoted(summary));
    ASSERT_EQ(spectra.status, 0) << spectra.err;
    const ToolRun levels = sfanalyze("levels " + batch);
    ASSERT_EQ(levels.status, 0) << levels.err;

    const std::vector<std::string> rows = lines(readWholeFile(summary));
    // Has to hold before the loop, which reads rows[i + 1] for every input.
    ASSERT_EQ(rows.size(), inputs.size() + 1);
    EXPECT_EQ(rows[0], "path\tduration_s\tsample_rate\tchannels\tpeak_db\trms_db\tloudest_hz\terror");
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(inputs[i]);
        // An input t00.wav leaves its results under the stem t00 in the output folder.
        const std::string result = out + "/" + fs::path(inputs[i]).stem().string();
        const ToolRun single = sfanalyze("spectrum --window 2 " + quoted(inputs[i]));
        ASSERT_EQ(single.status, 0) << single.err;
        EXPECT_EQ(readWholeFile(result + ".spectrum.tsv"), single.out);
        // Row 1 is the first channel, the only one in these mono files; its fields 1 and 2 are the
        // peak and the RMS level. at() throws when the row is missing.
        const std::vector<std::string> level = fields(lines(readWholeFile(result + ".levels.tsv")).at(1));
        // The levels and the loudest bin are expected as the very text of the other tables. The
        // last, empty field is the error column of an input that succeeded.
        EXPECT_EQ(fields(rows[i + 1]), (std::vector<std::string>{inputs[i], "0.3", "8000", "1", level[1], level[2],
                                                                loudestFrequency(single.out), ""}));
    }
}

// Results present after the run was killed, as (inode, modification time).
std::map<std::string, std::pair<ino_t, std::int64_t>> results(const std::string &folder)
{
    // A file replaced by a rename normally shows in the inode, one rewritten in place in the time.
    // Keeping both, the time in nanoseconds, lets a redone result be noticed even when one of them
    // stays the same.
    std::map<std::string, std::pair<ino_t, std::int64_t>> found;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        struct stat s {};
        ::stat(entry.path().c_str(), &s);
        found[entry.path().filename().string()] = {s.st_ino, s.st_mtim.tv_sec * 1000000000LL + s.st_mtim.tv_nsec};
    }
    return found;
}

TEST_F(SfAnalyzeBatch, InterruptedRunLeavesWholeResultsAndARerunDoesTheRest)
{
    // The run has to be still busy when the third table appears, or the check for fewer than eight
    // results fails. Two-second inputs, a shift of 2 and a single worker stretch it out.
    const std::vector<std::string> inputs = tones(freshFolder("long"), 8, 2.0);
    const std::string out = freshFolder("interrupted");
    // Holds the program as well as its arguments, because the same string is run by the child and
    // again, unchanged, for the rerun.
    const std::string command = std::string(SFANALYZE) + " spectrum " + joined(inputs) +
                                "--lfft 256 --shift 2 --jobs 1 --out " + quoted(out);
    // Killed outright once a few results are there: no chance to tidy up.
    const pid_t run = ::fork();
    ASSERT_GE(run, 0);
    // In the child, exec makes the tool take the place of the shell, so the SIGKILL sent to this
    // pid hits the tool itself. If the shell cannot be started, _exit leaves without running the
    // test program's own exit handlers.
    if (run == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    // Unfinished files end in .part, so their extension is not .tsv and they are not counted.
    const auto countTables = [&] {
        return std::count_if(fs::directory_iterator(out), fs::directory_iterator(),
                             [](const fs::directory_entry &e) { return e.path().extension() == ".tsv"; });
    };
    // The steady clock is not moved by changes of the system time. When the minute runs out the
    // child is killed all the same, and the check for three whole results fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (countTables() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(run, SIGKILL);
    // Waits until the process is gone, so nothing can change the folder between the listing below
    // and the rerun.
    ASSERT_EQ(::waitpid(run, nullptr, 0), run);

    const auto before = results(out);
    std::size_t whole = 0;
    // The count is taken from the folder rather than assumed to be three, since further tables may
    // finish between the last poll and the kill.
    for (const auto &[name, identity] : before) {
        if (name.ends_with(".part"))
            continue;
        ++whole;
        // A 256-point transform gives 128 rows, and the header makes 129; a table cut short would
        // have fewer.
        EXPECT_EQ(lines(readWholeFile(out + "/" + name)).size(), 129u) << name << ": header and 128 bins";
    }
    ASSERT_GE(whole, 3u);
    ASSERT_LT(whole, inputs.size()) << "the run ended before it was killed";

    const ToolRun rerun = runTool("", command);
    ASSERT_EQ(rerun.status, 0) << rerun.err;
    // With three whole tables the message reads "3 of 8 results up to date"; a .part file does not
    // count as a result.
    EXPECT_NE(rerun.err.find(std::to_string(whole) + " of 8 results up to date"), std::string::npos) << rerun.err;
    const auto after = results(out);
    EXPECT_EQ(after.size(), inputs.size()) << "every result, and no .part left";
    for (const auto &[name, identity] : before) {
        if (!name.ends_with(".part")) {
            // The same inode and time show that the rerun left this file alone; at() throws if it
            // has vanished.
            EXPECT_EQ(after.at(name), identity) << name << " was redone";
        }
    }
    for (const auto &[name, identity] : after)
        EXPECT_EQ(lines(readWholeFile(out + "/" + name)).size(), 129u) << name;
}

// Five inputs cover two successes with the same file name, a missing file, a file that is no sound
// and a repeated path. The exit status is 1 although two of them succeed.
TEST_F(SfAnalyzeBatch, FailedInputsAreReportedAndTheOthersFinish)
{
    const std::string folder = freshFolder("mixed");
    fs::create_directories(folder + "/north");
    fs::create_directories(folder + "/south");
    const std::string north = soxTone(folder + "/north", "dawn.wav", 500.0, 0.2);
    const std::string south = soxTone(folder + "/south", "dawn.wav", 700.0, 0.2);
    // Has to come after freshFolder("mixed"), which would delete it.
    const std::string text = writeTempFile("mixed/notes.wav", Bytes(300, 'x'));
    struct Input {
        std::string path;
        std::string result; // the table it leaves, or the reason it fails
    };
    // Both sound files are called dawn.wav, so the expected names carry the parent folder to keep
    // them apart. The last entry repeats the first path and so would end in the same north_dawn
    // table, which is why it is refused.
    const std::vector<Input> inputs = {
        {north, "north_dawn.spectrum.csv"},
        {folder + "/missing.wav", "Cannot open " + folder + "/missing.wav: No such file or directory"},
        {text, "is not a sound file the readers recognise"},
        {south, "south_dawn.spectrum.csv"},
        {north, "would overwrite those of an earlier input"},
    };
    std::string list;
    for (const Input &input : inputs)
        list += input.path + "\n";
    const std::string listFile = writeTempFile("list.txt", Bytes(list.begin(), list.end()));
    const std::string out = folder + "/out";
    const std::string summary = tempPath("summary.csv");
    // The pipe stands where the program name goes, so the list reaches the tool on standard input,
    // which --files-from - reads.
    const ToolRun run = runTool("cat " + quoted(listFile) + " | " + SFANALYZE,
                                "spectrum --files-from - --lfft 64 --format csv --out " + quoted(out) +
                                    " --summary " + quoted(summary));
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> rows = lines(readWholeFile(summary));
    ASSERT_EQ(rows.size(), inputs.size() + 1);
    // Failed inputs keep their place, so row i + 1 belongs to input i whatever became of it.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string &result = inputs[i].result;
        const std::vector<std::string> row = fields(rows[i + 1], ',');
        ASSERT_EQ(row.size(), 8u) << rows[i + 1];
        EXPECT_EQ(row[0], inputs[i].path);
        // An input that should have succeeded but carries an error falls through to the checks
        // below, where its file name is not found in the message and the row is printed. A
        // 64-point transform gives 32 rows and a header, 33 lines.
        if (result.ends_with(".csv") && row[7].empty()) {
            EXPECT_EQ(lines(readWholeFile(out + "/" + result)).size(), 33u) << result;
            continue;
        }
        EXPECT_NE(row[7].find(result), std::string::npos) << rows[i + 1];
        // The message in the summary has to appear on standard error word for word, behind the
        // tool's name.
        EXPECT_NE(run.err.find("sfanalyze: " + row[7] + "\n"), std::string::npos) << run.err;
    }
    // The summary file lies outside this folder and is not among the four.
    EXPECT_EQ(results(out).size(), 4u) << "two tables and their summary rows";
}

// --pictures draws a picture per input beside its table: a run after one
// that wrote only tables makes the pictures; a picture that cannot be
// written fails its input alone, as a broken input does; a rerun redoes
// only what is missing, --force everything.
TEST_F(SfAnalyzeBatch, PicturesPerInputFollowTheResultRules)
{
    struct Case {
        std::string command;
        std::string options;
        std::string pictureOptions;
        QSize size;
    };
    // The first case sets a size and a colour map; the second gives neither and so pins the
    // default of 1200x600.
    const Case cases[] = {
        {"sonagram", "--lfft 64", "--colour-map magma --size 300x200", QSize(300, 200)},
        {"spectrum", "--lfft 64", "", QSize(1200, 600)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command + " " + c.options);
        // Remade for each case, so the second does not find the results of the first.
        const std::string folder = freshFolder("pictures");
        std::vector<std::string> inputs = tones(folder, 3, 0.2);
        // This input fails in every run, so each status below is 1 even when all the pictures are
        // made.
        inputs.push_back(writeTempFile("pictures/broken.wav", Bytes(300, 'x')));
        const std::string out = folder + "/out";
        const std::string tables = c.command + " " + joined(inputs) + "--jobs 2 --out " + quoted(out) + " " + c.options;
        const std::string run = tables + " --pictures " + c.pictureOptions;
        const auto picture = [&](int i) { return out + "/t0" + std::to_string(i) + "." + c.command + ".png"; };

        // Leaves the tables in place first, so the next run has tables but no pictures and may not
        // take an input as done on its table alone.
        ASSERT_EQ(sfanalyze(tables).status, 1) << "tables only";
        // A directory under the picture's name makes writing it fail for the third tone only.
        ASSERT_TRUE(fs::create_directory(picture(2))) << "a picture that cannot be written";
        const ToolRun first = sfanalyze(run);
        EXPECT_EQ(first.status, 1) << first.err;
        EXPECT_NE(first.err.find("broken.wav is not a sound file"), std::string::npos) << first.err;
        EXPECT_NE(first.err.find(inputs[2] + ": cannot write " + picture(2) + "\n"), std::string::npos) << first.err;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(QImage(QString::fromStdString(picture(i)), "PNG").size(), c.size) << picture(i);

        // Clears the way for the missing picture. It must go before the listing, which would
        // otherwise record the directory as a result.
        fs::remove(picture(2));
        const auto before = results(out);
        const ToolRun rerun = sfanalyze(run);
        EXPECT_EQ(rerun.status, 1) << rerun.err;
        // The first two tones have both table and picture. The third lacks its picture and the
        // broken file has no result, which leaves 2 of 4.
        EXPECT_NE(rerun.err.find("2 of 4 results up to date"), std::string::npos) << rerun.err;
        const auto after = results(out);
        EXPECT_EQ(QImage(QString::fromStdString(picture(2)), "PNG").size(), c.size);
        for (int i = 0; i < 2; ++i) {
            const std::string name = fs::path(picture(i)).filename().string();
            EXPECT_EQ(after.at(name), before.at(name)) << name << " was redone";
        }

        // Compared with the listing after the rerun, when all three pictures existed, so a changed
        // identity can only come from --force.
        EXPECT_EQ(sfanalyze(run + " --force").status, 1);
        const auto forced = results(out);
        for (int i = 0; i < 3; ++i) {
            const std::string name = fs::path(picture(i)).filename().string();
            EXPECT_NE(forced.at(name), after.at(name)) << name << " was not redone";
            EXPECT_EQ(QImage(QString::fromStdString(picture(i)), "PNG").size(), c.size) << name;
        }
        EXPECT_EQ(forced.size(), 6u) << "three tables and three pictures, no .part";
    }
}

} // namespace
