/*
 * Turns the argument list into a ProbeOptions in one pass, then checks the combination once all
 * arguments are seen. The helpers accept a number only if it fills its whole text.
 */
#include "ProbeOptions.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// Fails on empty text, on overflow and on leftovers: "12x" stops at the x, short of the end.
template <typename Number>
bool parseWhole(std::string_view text, Number &value)
{
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size();
}

// Splits at the first colon, so "1:2:3" fails on "2:3", while "5:5" passes as an empty range. A
// failed parse may leave options partly written; the caller then discards them.
bool parseRange(std::string_view text, ProbeOptions &options)
{
    const size_t colon = text.find(':');
    return colon != std::string_view::npos && parseWhole(text.substr(0, colon), options.firstFrame) &&
           parseWhole(text.substr(colon + 1), options.endFrame) && options.firstFrame >= 0 &&
           options.endFrame >= options.firstFrame;
}

} // namespace

std::optional<ProbeOptions> parseProbeOptions(int argc, char **argv, std::string &error)
{
    ProbeOptions options;
    bool channelGiven = false;
    bool framesGiven = false;
    bool optionsEnded = false;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        // An option given last has no value and ends up as an unexpected argument.
        const bool hasValue = k + 1 < argc;
        const bool option = !optionsEnded && arg.starts_with("--");
        if (option && arg == "--") {
            optionsEnded = true;
        } else if (option && arg == "--channel" && hasValue) {
            channelGiven = parseWhole(std::string_view(argv[++k]), options.channel) && options.channel >= 0;
            if (!channelGiven) {
                error = "--channel needs a channel number from 0";
                return std::nullopt;
            }
        } else if (option && arg == "--frames" && hasValue) {
            framesGiven = parseRange(argv[++k], options);
            if (!framesGiven) {
                error = "--frames needs A:B with 0 <= A <= B";
                return std::nullopt;
            }
        } else if (options.file.empty() && !option) {
            options.file = arg;
        } else {
            error = "unexpected argument " + std::string(arg);
            return std::nullopt;
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (options.file.empty() || channelGiven != framesGiven) {
        error = "usage: sfprobe FILE [--channel C --frames A:B]";
        return std::nullopt;
    }
    // Both flags are equal here, so one speaks for both.
    options.samples = channelGiven;
    return options;
}
