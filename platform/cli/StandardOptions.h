// The answer to --help, --version and an unknown option, given before a
// program opens its windows, so it needs no display.
#pragma once

#include "CommandLineScan.h"

#include <span>
#include <string_view>

struct ProgramUsage {
    std::string_view name;                // as the user types it
    std::string_view help;                // the whole --help text
    std::span<const CliOption> options;   // the program's own
    bool qtOptions = false;               // a Qt program: Qt's options are known too
    bool refuseUnknown = true;            // false: the program's parser reports them
};

// Prints the help or the version on standard output, or one line about an
// unknown option or a missing value on standard error. Returns the status
// to end with (0 answered, 1 the answer could not be written, 2 a bad
// option), or -1 when the program should go on.
int answerStandardOptions(const ProgramUsage &usage, int argc, char **argv);
