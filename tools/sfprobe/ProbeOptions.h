// The command line of sfprobe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct ProbeOptions {
    std::string file;
    bool samples = false; // --channel and --frames given
    int channel = 0;
    int64_t firstFrame = 0; // A of --frames A:B
    int64_t endFrame = 0;   // B: the frame after the last one printed
};

// Parses argv; nothing (and a reason in error) when it is not
// "FILE [--channel C --frames A:B]" with 0 <= A <= B. "--" ends the
// options, so FILE may start with dashes.
std::optional<ProbeOptions> parseProbeOptions(int argc, char **argv, std::string &error);
