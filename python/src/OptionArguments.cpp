/*
 * Builds a command line from the keyword arguments, has the tool's parser check it and makes the
 * job from the parsed options.
 */
#include "OptionArguments.h"

#include "AnalysisSettings.h"

#include <stdexcept>

namespace py = pybind11;

AnalysisJob analysisJobFor(const std::string &command, const std::string &file, const OptionValues &values)
{
    std::vector<std::string> words = {"orux", command};
    for (const auto &[name, value] : values) {
        if (value.is_none())
            continue;
        if (name == "linear") {
            if (value.cast<bool>())
                words.push_back("--linear");
            continue;
        }
        // An lfft of 1024 becomes the two words --lfft and 1024.
        words.push_back("--" + name);
        // repr keeps every digit of a float; an int reads as itself.
        words.push_back((py::isinstance<py::float_>(value) ? py::repr(value) : py::str(value)).cast<std::string>());
    }
    // The -- ends the options, so a path that begins with a dash still counts as the file.
    words.insert(words.end(), {"--", file});
    // argv points into the strings, so it is filled only once words has stopped growing.
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    std::string error;
    const std::optional<AnalyzeOptions> options =
        parseAnalyzeOptions(static_cast<int>(argv.size()), argv.data(), error);
    if (!options)
        throw std::invalid_argument(error);
    std::optional<AnalysisJob> job = analysisJob(*options, error);
    if (!job)
        throw std::invalid_argument(error);
    return std::move(*job);
}
