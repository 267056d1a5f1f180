// Finds what a command line asks before a program starts: help, its
// version, or an option the program does not know. Pure; any thread.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CliOption {
    std::string_view name; // with its dashes: "--screenshot"
    bool takesValue = false;
};

enum class CliRequest { Run, Help, Version, Unknown, MissingValue };

struct CliScan {
    CliRequest request = CliRequest::Run;
    std::string option; // the unknown option or the one without its value
};

// Scans the arguments (without the program name) up to "--". The first
// "--help" or "--version" wins; values of options that take one are
// skipped, so "--screenshot --help" names a picture. With qtOptions, Qt's
// own options are known too, with one dash or two. An argument of a single
// "-" is an operand, as for standard input. When refuseUnknown is false,
// unknown options are left to the program's own parser.
CliScan scanCommandLine(const std::vector<std::string> &arguments, std::span<const CliOption> options,
                        bool qtOptions, bool refuseUnknown);
