// What both tools do with what is not a sound file they can read, with "--"
// before a file whose name starts with dashes, and with a standard output
// that takes nothing: one line on standard error naming the file or the
// output and the reason, and the documented exit status.
#include "NonSoundInputs.h"
#include "SoundFixtures.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct Tool {
    const char *name;
    std::string program; // with the subcommand
    std::string options; // after FILE
};

const Tool kTools[] = {
    {"sfanalyze", std::string(SFANALYZE) + " sonagram", "--width 4"},
    {"sfanalyze", std::string(SFANALYZE) + " spectrum", "--lfft 64"},
    {"sfprobe", SFPROBE, ""},
    {"sfprobe", SFPROBE, "--channel 0 --frames 0:100"},
};

std::string quoted(const std::string &path) { return "'" + path + "'"; }

TEST(Tools, WhatIsNoSoundFileIsRefusedWithTheReason)
{
    for (const NonSoundInput &input : makeNonSoundInputs()) {
        for (const Tool &tool : kTools) {
            SCOPED_TRACE(std::string(input.why) + ", " + tool.program + " " + tool.options);
            const ToolRun run = runTool(tool.program, quoted(input.path) + " " + tool.options);
            // Status 2: no file to read; 1: a file, but nothing in it to analyse.
            EXPECT_EQ(run.status, input.noFrames ? 1 : 2);
            EXPECT_EQ(run.err, std::string(tool.name) + ": Cannot open " + input.path + ": " + input.reason + "\n");
            // sfprobe still says what the readers made of a file it could open.
            const bool reported = input.noFrames && std::string(tool.name) == "sfprobe";
            EXPECT_EQ(run.out.starts_with("{\"name\": "), reported) << run.out;
            if (!reported) {
                EXPECT_EQ(run.out, "");
            }
        }
    }
}

// "--" ends the options: a file named like an option is read, and an
// option after it is an operand.
TEST(Tools, DoubleDashEndsTheOptions)
{
    // In the working folder, so that its name as given starts with dashes.
    const std::string name = "--tone.wav";
    {
        const Bytes wave = canonicalWave(1, 16, 8000, Bytes(2000, 1));
        std::ofstream(name, std::ios::binary)
            .write(reinterpret_cast<const char *>(wave.data()), std::streamsize(wave.size()));
    }
    struct Case {
        std::string program, args;
        int status;
        std::string err; // whole standard error; "*" when anything goes
    };
    const Case cases[] = {
        {SFANALYZE, "spectrum --lfft 64 -- " + name, 0, ""},
        {SFANALYZE, "sonagram --width 2 -- " + name, 0, "*"},
        {SFPROBE, "-- " + name, 0, ""},
        {SFPROBE, "--channel 0 --frames 0:2 -- " + name, 0, ""},
        {SFPROBE, "-- --help", 2, "sfprobe: Cannot open --help: No such file or directory\n"},
        {SFANALYZE, "spectrum -- " + name + " --lfft 64", 2,
         "sfanalyze: several inputs need --out DIR or --summary FILE\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun run = runTool(c.program, c.args);
        EXPECT_EQ(run.status, c.status);
        if (c.err != "*") {
            EXPECT_EQ(run.err, c.err);
        }
    }
    std::filesystem::remove(name);
}

// A table that does not reach standard output is a failure, told with the
// reason, and nothing more is said after it.
TEST(Tools, UnwrittenOutputFailsWithTheReason)
{
    const std::string sound = quoted(writeTempFile("tone.wav", canonicalWave(1, 16, 8000, Bytes(4000, 1))));
    const struct {
        const char *redirect;
        const char *reason;
    } outputs[] = {
        {">/dev/full", "No space left on device"},
        {">&-", "Bad file descriptor"},
    };
    for (const auto &output : outputs) {
        for (const Tool &tool : kTools) {
            SCOPED_TRACE(std::string(output.redirect) + " " + tool.program + " " + tool.options);
            const ToolRun run = runTool(tool.program, sound + " " + tool.options, output.redirect);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err,
                      std::string(tool.name) + ": Cannot write to standard output: " + output.reason + "\n");
        }
    }
}

} // namespace
