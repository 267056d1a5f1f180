/*
 * Runs scanCommandLine over argument lists and compares the request it answers and the option it
 * names. The scan takes the program's own options and two switches: the first makes it recognise
 * Qt's options, the second makes it report unknown ones. It decides only what to do, such as run,
 * show help or complain, and option stays empty unless something is wrong with a particular
 * argument.
 */
#include "CommandLineScan.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The flag tells whether the option takes a value, and so whether the scan must skip the argument
// behind it.
constexpr std::array<CliOption, 2> kOptions{{{"--screenshot", true}, {"--waveform", false}}};

// option is the argument the scan should name as unknown or lacking its value, and is empty in the
// other rows.
struct ScanCase {
    const char *what;
    std::vector<std::string> arguments;
    CliRequest request;
    std::string option;
};

} // namespace

TEST(CommandLineScan, AnswersHelpVersionAndRefusesWhatItDoesNotKnow)
{
    // Two rules meet in these rows. An argument consumed as a value is not examined, so
    // "--screenshot --help" runs with a value of "--help". Help and version are still found behind
    // an unknown option, so a typing mistake doesn't hide them.
    const ScanCase cases[] = {
        {"files and own options", {"a.wav", "--waveform", "--screenshot", "p.png", "b.wav"}, CliRequest::Run, ""},
        {"help anywhere", {"a.wav", "--waveform", "--help"}, CliRequest::Help, ""},
        {"version", {"--version", "--help"}, CliRequest::Version, ""},
        {"help beats an earlier unknown option", {"--bogus", "--help"}, CliRequest::Help, ""},
        {"a value is not an option", {"--screenshot", "--help"}, CliRequest::Run, ""},
        {"value after =", {"--screenshot=--help.png"}, CliRequest::Run, ""},
        {"after -- only files", {"--", "--help", "-x"}, CliRequest::Run, ""},
        {"a lone dash is a file", {"-"}, CliRequest::Run, ""},
        {"unknown long option", {"a.wav", "--wavefrom"}, CliRequest::Unknown, "--wavefrom"},
        {"unknown short option", {"-h"}, CliRequest::Unknown, "-h"},
        {"first unknown is named", {"--x", "--y"}, CliRequest::Unknown, "--x"},
        {"value missing at the end", {"a.wav", "--screenshot"}, CliRequest::MissingValue, "--screenshot"},
        {"Qt options with their values", {"-platform", "offscreen", "--style=Fusion", "-reverse", "a.wav"},
         CliRequest::Run, ""},
        {"Qt option value missing", {"-style"}, CliRequest::MissingValue, "-style"},
    };
    for (const ScanCase &c : cases) {
        const CliScan scan = scanCommandLine(c.arguments, kOptions, true, true);
        EXPECT_EQ(scan.request, c.request) << c.what;
        EXPECT_EQ(scan.option, c.option) << c.what;
    }
}

TEST(CommandLineScan, QtOptionsAndUnknownOnesAreLeftToTheProgramWhenAsked)
{
    // A tool without Qt: "-platform" is no option of its own, but its parser reports it.
    EXPECT_EQ(scanCommandLine({"-platform", "x"}, {}, false, true).request, CliRequest::Unknown);
    // With both switches off, unknown options pass through for the program's own parser to report,
    // yet the scan still answers --version behind one.
    EXPECT_EQ(scanCommandLine({"-platform", "x"}, {}, false, false).request, CliRequest::Run);
    EXPECT_EQ(scanCommandLine({"--bogus", "--version"}, {}, false, false).request, CliRequest::Version);
}
