/*
 * Turns argv into an AnalyzeOptions or a one-line reason for refusing it. parseAnalyzeOptions
 * reads the subcommand into a bit mask and walks the remaining arguments; takeOption looks each
 * one up in tables whose rows hold the name, the subcommands that accept it and the text of its
 * error. Rules that join several options wait for wholeLineProblem after the last argument, so the
 * order of the options does not matter to them.
 */
#include "AnalyzeOptions.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// One bit per subcommand, so that a row is tested with a single &: kBoth is 1 | 2 and leaves
// levels out, kAll is 1 | 2 | 4.
enum Commands : unsigned { kSonagram = 1, kSpectrum = 2, kBoth = 3, kLevels = 4, kAll = 7 };

// field points to the member of AnalyzeOptions that the row fills; min and max are themselves
// allowed values.
struct WholeOption {
    const char *name;
    std::optional<std::int64_t> AnalyzeOptions::*field;
    unsigned commands;
    std::int64_t min, max;
    const char *need; // completes "NAME needs ..."
    bool powerOfTwo = false;
};

// The maxima also protect later casts: analysisRegion narrows the channel to int and
// analyzeSonagram the width, and both stay exact within these ranges.
const WholeOption kWholeOptions[] = {
    {"--channel", &AnalyzeOptions::channel, kBoth, 0, 65535, "a channel number from 0"},
    {"--start", &AnalyzeOptions::start, kAll, 0, UINT32_MAX, "a frame number from 0"},
    {"--end", &AnalyzeOptions::end, kAll, 0, UINT32_MAX, "a frame number from 0"},
    {"--jobs", &AnalyzeOptions::jobs, kAll, 1, 4096, "a number of jobs from 1 to 4096"},
    {"--lfft", &AnalyzeOptions::lfft, kBoth, 16, 1 << 20, "a power of two from 16 to 1048576", true},
    {"--lwdw", &AnalyzeOptions::lwdw, kBoth, 1, 1 << 20, "a window length from 1 to 1048576"},
    {"--window", &AnalyzeOptions::window, kBoth, 0, 5, "a window index from 0 to 5"},
    {"--range", &AnalyzeOptions::range, kSonagram, 1, 1000, "a range from 1 to 1000 dB"},
    {"--width", &AnalyzeOptions::width, kSonagram, 1, 65536, "a width from 1 to 65536 columns"},
    {"--shift", &AnalyzeOptions::shift, kSpectrum, 1, INT32_MAX, "a shift of at least 1 frame"},
};

// Has no limits of its own, since the one rule, finite and above zero, is the same for both rows
// and sits in the parser.
struct RealOption {
    const char *name;
    std::optional<double> AnalyzeOptions::*field;
    unsigned commands;
    const char *need;
};

const RealOption kRealOptions[] = {
    {"--fmax", &AnalyzeOptions::fmax, kSonagram, "a frequency above 0 Hz"},
    {"--cepsmooth", &AnalyzeOptions::cepsmooth, kSpectrum, "a cut-off frequency above 0 Hz"},
};

struct PathOption {
    const char *name;
    std::string AnalyzeOptions::*field;
    unsigned commands;
    const char *need;
};

// The --levels row is an option of sonagram; the levels subcommand refuses it.
const PathOption kPathOptions[] = {
    {"--pgm", &AnalyzeOptions::pgm, kSonagram, "an output file"},
    {"--png", &AnalyzeOptions::png, kBoth, "an output file"},
    {"--levels", &AnalyzeOptions::levels, kSonagram, "an output file"},
    {"--out", &AnalyzeOptions::outDir, kAll, "a folder"},
    {"--summary", &AnalyzeOptions::summary, kAll, "an output file"},
    {"--files-from", &AnalyzeOptions::filesFrom, kAll, "a list file, or - for standard input"},
};

struct FormatName {
    const char *name;
    TableFormat format;
};

const FormatName kFormats[] = {{"tsv", TableFormat::Tsv}, {"csv", TableFormat::Csv}, {"json", TableFormat::Json}};

// For options whose value has a parser of its own: the row carries just what fromTable reads.
struct FormatOption {
    const char *name;
    unsigned commands;
    const char *need;
};

// Arrays of one row, so that fromTable can loop over them as it does over the larger tables.
const FormatOption kFormatOption[] = {{"--format", kAll, "tsv, csv or json"}};
const FormatOption kColourMapOption[] = {
    {"--colour-map", kSonagram, "grey, viridis, magma, inferno, cividis or grey-inverted"}};
const FormatOption kSizeOption[] = {{"--size", kBoth, "a size WxH, each side from 64 to 20000 pixels"}};

template <typename Number>
bool parseNumber(std::string_view text, Number &value)
{
    // The test of end refuses trailing text: for 12x from_chars stops at the x without an error,
    // but short of the end. Empty text, a leading + or blank, and a number too large for the type
    // fail through problem.
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size();
}

bool wholeValue(const WholeOption &option, std::string_view text, std::int64_t &value)
{
    // The range is tested before the cast, so no negative number reaches has_single_bit. For
    // --lfft 1000 lies in range but has several bits set and is refused; 1024 passes.
    return parseNumber(text, value) && value >= option.min && value <= option.max &&
           (!option.powerOfTwo || std::has_single_bit(static_cast<std::uint64_t>(value)));
}

// "WxH", each side within the picture limits.
std::optional<PictureSize> pictureSize(std::string_view text)
{
    // Splits at the first x: 1200x600 gives 1200 and 600, while 1200x600x2 fails because 600x2 is
    // not wholly a number. A missing side fails too, being empty text.
    const std::size_t x = text.find('x');
    PictureSize size;
    if (x == std::string_view::npos || !parseNumber(text.substr(0, x), size.width) ||
        !parseNumber(text.substr(x + 1), size.height))
        return std::nullopt;
    const auto fits = [](int side) { return side >= kPictureSideMin && side <= kPictureSideMax; };
    if (!fits(size.width) || !fits(size.height))
        return std::nullopt;
    return size;
}

void takeOperand(std::string_view arg, AnalyzeOptions &options) { options.files.emplace_back(arg); }

// Takes argv[k] (and its value) into options; false with error set otherwise.
bool takeOption(int argc, char **argv, int &k, unsigned command, AnalyzeOptions &options, std::string &error)
{
    const std::string_view arg = argv[k];
    // True means refused, the reverse of the parsers below, and error is then already set.
    const auto misplaced = [&](unsigned commands) {
        if ((commands & command) != 0)
            return false;
        error = std::string(arg) + " does not belong to this subcommand";
        return true;
    };
    const auto value = [&]() -> std::optional<std::string_view> {
        if (k + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return std::nullopt;
        }
        // Moves k, which belongs to the caller's loop, past the value. The value is taken whatever
        // it looks like: --pgm --force names a file --force.
        return std::string_view(argv[++k]);
    };
    // Each table row names an option, its subcommands and how its value parses.
    const auto fromTable = [&](const auto &table, auto parse) -> std::optional<bool> {
        for (const auto &option : table) {
            if (arg != option.name)
                continue;
            // Tested before the value is fetched, so that a misplaced option is reported as such
            // even when its value is missing.
            if (misplaced(option.commands))
                return false;
            const std::optional<std::string_view> text = value();
            if (!text)
                return false;
            if (!parse(option, *text)) {
                error = std::string(arg) + " needs " + option.need;
                return false;
            }
            return true;
        }
        // No row bears this name. The empty optional sends takeOption on to the next table, where
        // false would end the parse.
        return std::nullopt;
    };
    const auto whole = [&options](const WholeOption &option, std::string_view text) {
        std::int64_t number = 0;
        if (!wholeValue(option, text, number))
            return false;
        // An option given twice keeps its last value.
        options.*option.field = number;
        return true;
    };
    const auto real = [&options](const RealOption &option, std::string_view text) {
        double number = 0.0;
        // from_chars reads inf and nan as doubles, so isfinite has to turn them away.
        if (!parseNumber(text, number) || !std::isfinite(number) || !(number > 0.0))
            return false;
        options.*option.field = number;
        return true;
    };
    // The outer test asks whether the table knew the option, *taken whether its value was
    // accepted; a false one must return too, or the error would be lost to the later tables.
    if (const std::optional<bool> taken = fromTable(kWholeOptions, whole))
        return *taken;
    if (const std::optional<bool> taken = fromTable(kRealOptions, real))
        return *taken;
    const auto path = [&options](const PathOption &option, std::string_view text) {
        options.*option.field = text;
        // Empty paths are refused because an empty string in these fields means that the option
        // was not given.
        return !text.empty();
    };
    if (const std::optional<bool> taken = fromTable(kPathOptions, path))
        return *taken;
    const auto format = [&options](const FormatOption &, std::string_view text) {
        for (const FormatName &name : kFormats) {
            if (text == name.name) {
                options.format = name.format;
                return true;
            }
        }
        return false;
    };
    if (const std::optional<bool> taken = fromTable(kFormatOption, format))
        return *taken;
    const auto colourMap = [&options](const FormatOption &, std::string_view text) {
        const std::optional<ColourMap> map = colourMapNamed(text);
        options.colourMap = map.value_or(options.colourMap);
        return map.has_value();
    };
    if (const std::optional<bool> taken = fromTable(kColourMapOption, colourMap))
        return *taken;
    const auto size = [&options](const FormatOption &, std::string_view text) {
        options.size = pictureSize(text);
        return options.size.has_value();
    };
    if (const std::optional<bool> taken = fromTable(kSizeOption, size))
        return *taken;
    // The flags take no value, so they stand outside the tables, whose rows consume one.
    if (arg == "--pictures") {
        if (misplaced(kBoth))
            return false;
        options.pictures = true;
        return true;
    }
    if (arg == "--linear") {
        if (misplaced(kSpectrum))
            return false;
        options.linear = true;
        return true;
    }
    // Needs no misplaced test, as all three subcommands accept it.
    if (arg == "--force") {
        options.force = true;
        return true;
    }
    // Only a double dash marks an unknown option: -x or a lone - becomes a FILE operand.
    if (arg.starts_with("--")) {
        error = "unexpected argument " + std::string(arg);
        return false;
    }
    takeOperand(arg, options);
    return true;
}

// What is wrong with a complete command line as a whole; empty when nothing.
std::string wholeLineProblem(const AnalyzeOptions &options)
{
    // Equal values pass. A start beyond the end of the file can only show in analysisRegion, once
    // the length is known.
    if (options.start && options.end && *options.end < *options.start)
        return "--end must not lie before --start";
    if (!options.pgm.empty() && options.batch())
        return "--pgm takes one FILE, without --out, --summary or --files-from";
    if (!options.png.empty() && options.batch())
        return "--png takes one FILE, without --out, --summary or --files-from (--pictures writes one per input)";
    if (options.pictures && options.outDir.empty())
        return "--pictures needs --out DIR";
    if (options.size && options.png.empty() && !options.pictures)
        return "--size needs --png OUT or --pictures";
    if (!options.levels.empty() && options.batch())
        return "--levels takes one FILE, without --out, --summary or --files-from";
    // A single FILE with --out is a batch too, but has its destination; what is caught here is
    // several files, or a list, with neither.
    if (options.batch() && options.outDir.empty() && options.summary.empty())
        return "several inputs need --out DIR or --summary FILE";
    return {};
}

} // namespace

std::optional<AnalyzeOptions> parseAnalyzeOptions(int argc, char **argv, std::string &error)
{
    const char *usage = "usage: sfanalyze sonagram|spectrum|levels FILE... [options]";
    AnalyzeOptions options;
    // Without arguments argv[1] is null, and a string_view must not be made from that; the empty
    // text ends in the usage message.
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "sonagram")
        options.command = AnalyzeCommand::Sonagram;
    else if (command == "spectrum")
        options.command = AnalyzeCommand::Spectrum;
    else if (command == "levels")
        options.command = AnalyzeCommand::Levels;
    else {
        error = usage;
        return std::nullopt;
    }
    const unsigned mask = options.command == AnalyzeCommand::Sonagram   ? kSonagram
                          : options.command == AnalyzeCommand::Spectrum ? kSpectrum
                                                                        : kLevels;
    bool optionsEnded = false;
    for (int k = 2; k < argc; ++k) {
        // Only the first -- is dropped; a second one is taken as a FILE of that name.
        if (!optionsEnded && std::string_view(argv[k]) == "--")
            optionsEnded = true;
        else if (optionsEnded)
            takeOperand(argv[k], options);
        else if (!takeOption(argc, argv, k, mask, options, error))
            return std::nullopt;
    }
    // --files-from is enough by itself, since the inputs then come from the list.
    if (options.files.empty() && options.filesFrom.empty()) {
        error = usage;
        return std::nullopt;
    }
    error = wholeLineProblem(options);
    if (!error.empty())
        return std::nullopt;
    return options;
}
