// The command line of sfanalyze.
#pragma once

#include "ColourMap.h"
#include "TableText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class AnalyzeCommand { Sonagram, Spectrum, Levels };

// A picture's size in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
};

// Values left empty take the user's profile settings (sonagram or spectrum
// section) or, for the region, the whole file.
struct AnalyzeOptions {
    AnalyzeCommand command = AnalyzeCommand::Sonagram;
    std::vector<std::string> files;     // the FILE operands, in order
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
    std::string png;                    // output path of the picture with axes
    bool pictures = false;              // with --out: a picture per input beside its table
    std::optional<PictureSize> size;    // of the pictures; default below
    ColourMap colourMap = ColourMap::Grey; // of the picture
    std::string levels;                 // output path of the dB matrix (.csv: commas)
    bool linear = false;                // magnitudes instead of dB
    TableFormat format = TableFormat::Tsv;
    std::string filesFrom;              // a list of inputs, one a line; "-" standard input
    std::string outDir;                 // one result file per input in this folder
    std::string summary;                // one row per input in this file
    std::optional<std::int64_t> jobs;   // inputs analysed at once; default the cores
    bool force = false;                 // redo inputs whose result is up to date

    // Whether the run goes over a collection (results in files) rather than
    // printing one FILE's table.
    bool batch() const { return files.size() > 1 || !filesFrom.empty() || !outDir.empty() || !summary.empty(); }
};

inline constexpr std::int64_t kDefaultSonagramWidth = 960;
// A sonagram picture without --size holds one pixel per cell; a spectrum
// picture has this size.
inline constexpr PictureSize kDefaultSpectrumPicture{1200, 600};
// Each side of --size lies in this range.
inline constexpr int kPictureSideMin = 64;
inline constexpr int kPictureSideMax = 20000;

// Parses argv ("sonagram|spectrum|levels FILE... [...]"; "--" ends the
// options, so FILE may start with dashes); nothing, with a one-line reason
// in error, when an option is unknown, belongs to another subcommand, lacks
// its value or has a value out of range, or when several inputs have
// nowhere to go (neither --out nor --summary), when --pgm or --png has
// several, --pictures has no --out or --size no picture. Whether --lwdw
// fits the FFT length is the caller's to check: the length may come from
// the profile.
std::optional<AnalyzeOptions> parseAnalyzeOptions(int argc, char **argv, std::string &error);
