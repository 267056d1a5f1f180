/*
 * Turns the result of scanCommandLine() into output and a status for the caller. Help and version
 * go through print() to standard output, complaints through refuse() to standard error, and a
 * plain Run prints nothing.
 */
#include "StandardOptions.h"

#include "OruxVersion.h"
#include "resources/cli/CliTexts.h"

#include <cstdio>

namespace {

// Negative, so it cannot be mistaken for one of the statuses to end with.
constexpr int kGoOn = -1;
constexpr int kAnswered = 0;
constexpr int kNotWritten = 1;
constexpr int kBadOption = 2;

int print(const std::string_view text)
{
    // Standard output may be buffered, so a full disk or a closed pipe may show only at the flush;
    // both results count.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? kAnswered : kNotWritten;
}

// format must take three strings in this order: program name, option, program name again. The name
// is copied because a string_view need not end in NUL, which "%s" relies on.
int refuse(const char *format, const ProgramUsage &usage, const std::string &option)
{
    const std::string name(usage.name);
    std::fprintf(stderr, format, name.c_str(), option.c_str(), name.c_str());
    return kBadOption;
}

} // namespace

int answerStandardOptions(const ProgramUsage &usage, int argc, char **argv)
{
    // Leaves out the program name. With argc 0 both ends are argv and the list is empty, where
    // argv + 1 would start beyond the end.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CliScan scan = scanCommandLine(arguments, usage.options, usage.qtOptions, usage.refuseUnknown);
    switch (scan.request) {
    case CliRequest::Run:
        return kGoOn;
    case CliRequest::Help:
        return print(usage.help);
    case CliRequest::Version: {
        const std::string line = std::string(usage.name) + orux_cli_text::kVersionPrefix + kOruxVersion + "\n";
        return print(line);
    }
    case CliRequest::Unknown:
        return refuse(orux_cli_text::kUnknownOption, usage, scan.option);
    case CliRequest::MissingValue:
        return refuse(orux_cli_text::kMissingValue, usage, scan.option);
    }
    return kGoOn;
}
