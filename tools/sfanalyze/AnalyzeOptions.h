// The command line of sfanalyze.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class AnalyzeCommand { Sonagram, Spectrum };

// Values left empty take the user's profile settings (sonagram or spectrum
// section) or, for the region, the whole file.
struct AnalyzeOptions {
    AnalyzeCommand command = AnalyzeCommand::Sonagram;
    std::string file;
    std::optional<std::int64_t> channel;
    std::optional<std::int64_t> start; // frames
    std::optional<std::int64_t> end;
    std::optional<std::int64_t> lfft;
    std::optional<std::int64_t> lwdw;
    std::optional<std::int64_t> window; // IWin 0..5
    std::optional<std::int64_t> range;  // dB
    std::optional<std::int64_t> width;  // sonagram columns, default 960
    std::optional<std::int64_t> shift;  // frames
    std::optional<double> fmax;         // Hz
    std::optional<double> cepsmooth;    // cut-off, Hz
    std::string pgm;                    // output path of the grey image
    std::string levels;                 // output path of the dB matrix (.csv: commas)
    bool linear = false;                // magnitudes instead of dB
};

inline constexpr std::int64_t kDefaultSonagramWidth = 960;

// Parses argv ("sonagram FILE [...]" or "spectrum FILE [...]"; "--" ends
// the options, so FILE may start with dashes); nothing, with a one-line
// reason in error, when an option is unknown, belongs to the other
// subcommand, lacks its value or has a value out of range. Whether --lwdw
// fits the FFT length is the caller's to check: the length may come from
// the profile.
std::optional<AnalyzeOptions> parseAnalyzeOptions(int argc, char **argv, std::string &error);
